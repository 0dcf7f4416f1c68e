#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A stored record file: UTF-8 byte-order mark, then Base64 of salt | vector | ciphertext, where
// the ciphertext is Rijndael-256 (CBC, PKCS#7) under a PBKDF2-HMAC-SHA1 key (10 iterations) of
// the inner text, which is Base64 of the byte-order mark and the record's JSON text.
inline constexpr std::size_t kRecordSaltSize = 32;
inline constexpr std::size_t kRecordIvSize = 32;
using RecordSalt = std::array<std::uint8_t, kRecordSaltSize>;
using RecordIv = std::array<std::uint8_t, kRecordIvSize>;

// The whole file content for a record's JSON text. Nothing when the text is not UTF-8 or the key
// cannot be derived.
std::optional<std::string> EncodeRecordText(std::string_view json, std::string_view password, const RecordSalt& salt,
                                            const RecordIv& iv);

struct DecodedRecord {
  bool ok = false;
  std::string json;   // the record's JSON text, when ok
  std::string error;  // why the file could not be decoded, otherwise (never holds the password)
};

// Reverses EncodeRecordText. A leading byte-order mark, and ASCII white space before or after the
// Base64 text, are skipped at both text levels.
DecodedRecord DecodeRecordText(std::string_view fileBytes, std::string_view password);

enum class RecordLoadStatus { Ok, Missing, Unreadable };

struct RecordLoad {
  RecordLoadStatus status = RecordLoadStatus::Missing;
  std::string json;                // the record's JSON text, when Ok
  std::string error;               // why the file was unreadable, when Unreadable
  std::filesystem::path movedTo;   // where the unreadable file now lies; empty if it could not be moved
};

// The save-game store: one encrypted file per record identifier, named exactly by the identifier,
// directly in one directory. Files are written atomically, so a failed save keeps the old record.
// An unreadable file is moved aside (never overwritten) and reported, so the caller can fall back
// to first-run values. The password is never logged.
class RecordStore {
 public:
  RecordStore(std::filesystem::path directory, std::string password);

  const std::filesystem::path& Directory() const { return directory; }
  // The directory, a "/" and the identifier.
  std::filesystem::path PathOf(std::string_view id) const;

  // Exists and Load first wait for the shared writer's queued writes, so a record reads as it was
  // last saved.
  bool Exists(std::string_view id) const;
  // Encrypts with a fresh salt and vector and replaces the record's file (creating the directory
  // if it is missing). Returns false (and logs) on failure; the old file is then untouched.
  [[nodiscard]] bool Save(std::string_view id, std::string_view json) const;
  // The same, returning at once: the shared BackgroundWriter encrypts and writes the record, in
  // the order of the calls. False (and logs) for an identifier that is not a plain file name or a
  // text that is not UTF-8; a write that fails later is reported among the writer's outcomes.
  [[nodiscard]] bool SaveInBackground(std::string_view id, std::string_view json) const;
  // Missing (with a warning) when there is no such record; Unreadable (with an error naming the
  // file) when it cannot be read or decoded, after moving it aside as "<id>.unreadable-<UTC time>".
  RecordLoad Load(std::string_view id) const;
  // Moves the record's file aside as "<id>.unreadable-<UTC time>" (never overwriting anything),
  // with an error naming the file and `reason`, for a record that decodes but is not a record the
  // game can use. Returns where the file now lies; empty when it could not be moved.
  std::filesystem::path SetAside(std::string_view id, std::string_view reason) const;

 private:
  // The file content for the record, freshly salted; nothing (logged) when it cannot be made.
  std::optional<std::string> Encode(std::string_view id, std::string_view json) const;

  std::filesystem::path directory;
  std::string password;
};

}  // namespace engine
