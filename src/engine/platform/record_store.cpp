#include "engine/platform/record_store.h"

#include <span>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/platform/background_writer.h"
#include "engine/platform/base64.h"
#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "engine/platform/rijndael256.h"

namespace engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kKeyIterations = 10;

std::string_view SkipByteOrderMark(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

// Leading and trailing ASCII white space (an editor's final line break, say) is not part of the
// Base64 text; it is written without any.
std::string_view TrimAsciiSpace(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\r\v\f";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The Base64 text of a stored text level: white space, a byte-order mark, white space.
std::string_view Base64Part(std::string_view text) { return TrimAsciiSpace(SkipByteOrderMark(TrimAsciiSpace(text))); }

std::string_view AsText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::optional<Rijndael256> CipherFor(std::string_view password, std::span<const std::uint8_t> salt) {
  std::array<std::uint8_t, Rijndael256::kKeySize> key;
  if (!DeriveKeyPbkdf2HmacSha1(password, salt, kKeyIterations, key)) return std::nullopt;
  return Rijndael256(key);
}

DecodedRecord Failure(std::string error) { return {false, {}, std::move(error)}; }

bool IsValidId(std::string_view id) {
  return !id.empty() && id != "." && id != ".." && id.find_first_of(std::string_view("/\0", 2)) == id.npos;
}

// The layers above the key: Base64 of the text, encrypted, salt and vector in front, Base64.
std::string EncodeWithCipher(std::string_view json, const Rijndael256& cipher, const RecordSalt& salt, const RecordIv& iv) {
  std::string inner = Base64Encode(std::string(kByteOrderMark).append(json));
  std::vector<std::uint8_t> payload(salt.begin(), salt.end());
  payload.insert(payload.end(), iv.begin(), iv.end());
  std::vector<std::uint8_t> ciphertext = cipher.EncryptCbc(iv, AsBytes(inner));
  payload.insert(payload.end(), ciphertext.begin(), ciphertext.end());
  return std::string(kByteOrderMark).append(Base64Encode(payload));
}

}  // namespace

std::optional<std::string> EncodeRecordText(std::string_view json, std::string_view password, const RecordSalt& salt,
                                            const RecordIv& iv) {
  if (!IsWellFormedUtf8(json)) return std::nullopt;
  auto cipher = CipherFor(password, salt);
  if (!cipher) return std::nullopt;
  return EncodeWithCipher(json, *cipher, salt, iv);
}

DecodedRecord DecodeRecordText(std::string_view fileBytes, std::string_view password) {
  auto payload = Base64Decode(Base64Part(fileBytes));
  if (!payload) return Failure("not valid Base64");
  constexpr std::size_t header = kRecordSaltSize + kRecordIvSize;
  if (payload->size() < header + Rijndael256::kBlockSize) return Failure("too short to hold salt, vector and one block");
  if ((payload->size() - header) % Rijndael256::kBlockSize != 0) return Failure("ciphertext is not a whole number of blocks");

  std::span<const std::uint8_t> bytes(*payload);
  auto cipher = CipherFor(password, bytes.first<kRecordSaltSize>());
  if (!cipher) return Failure("the key could not be derived");
  auto plaintext = cipher->DecryptCbc(bytes.subspan<kRecordSaltSize, kRecordIvSize>(), bytes.subspan(header));
  if (!plaintext) return Failure("does not decrypt (wrong password or damaged data)");

  auto record = Base64Decode(Base64Part(AsText(*plaintext)));
  if (!record) return Failure("the decrypted text is not Base64");
  std::string_view json = SkipByteOrderMark(AsText(*record));
  if (!IsWellFormedUtf8(json)) return Failure("the record text is not UTF-8");
  return {true, std::string(json), {}};
}

RecordStore::RecordStore(std::filesystem::path directory, std::string password)
    : directory(std::move(directory)), password(std::move(password)) {}

std::filesystem::path RecordStore::PathOf(std::string_view id) const {
  return directory.string() + "/" + std::string(id);
}

bool RecordStore::Exists(std::string_view id) const {
  BackgroundWriter::Shared().Flush();
  return IsValidId(id) && files::Exists(PathOf(id));
}

std::optional<std::string> RecordStore::Encode(std::string_view id, std::string_view json) const {
  if (!IsValidId(id)) {
    Log::Error("record store: \"{}\" is not a valid record identifier; not saved", id);
    return std::nullopt;
  }
  RecordSalt salt;
  RecordIv iv;
  if (!SecureRandomBytes(salt) || !SecureRandomBytes(iv)) {
    Log::Error("record store: no random salt for {}; not saved", PathOf(id).string());
    return std::nullopt;
  }
  auto text = EncodeRecordText(json, password, salt, iv);
  if (!text) {
    Log::Error("record store: the record for {} could not be encoded (text not UTF-8?); not saved", PathOf(id).string());
  }
  return text;
}

bool RecordStore::Save(std::string_view id, std::string_view json) const {
  BackgroundWriter::Shared().Flush();  // a queued older write must not land over this one
  auto text = Encode(id, json);
  return text && files::WriteAtomic(PathOf(id), *text);
}

bool RecordStore::SaveInBackground(std::string_view id, std::string_view json) const {
  if (!IsValidId(id)) {
    Log::Error("record store: \"{}\" is not a valid record identifier; not saved", id);
    return false;
  }
  if (!IsWellFormedUtf8(json)) {
    Log::Error("record store: the record for {} is not UTF-8 text; not saved", PathOf(id).string());
    return false;
  }
  // Salting, key derivation and encryption run on the writer thread with the write.
  BackgroundWriter::Shared().Write(PathOf(id), std::string(json), [password = password](std::string& data) {
    RecordSalt salt;
    RecordIv iv;
    std::optional<std::string> text;
    if (SecureRandomBytes(salt) && SecureRandomBytes(iv)) text = EncodeRecordText(data, password, salt, iv);
    ReleaseThreadCryptoState();
    data = text ? std::move(*text) : std::string("the record could not be encrypted");
    return text.has_value();
  });
  return true;
}

RecordLoad RecordStore::Load(std::string_view id) const {
  if (!IsValidId(id)) {
    Log::Warning("record store: \"{}\" is not a valid record identifier; no such record", id);
    return {};
  }
  BackgroundWriter::Shared().Flush();
  const std::filesystem::path path = PathOf(id);
  if (!files::Exists(path)) {
    Log::Warning("record store: no record at {}", path.string());
    return {};
  }

  auto fileBytes = files::ReadText(path);
  DecodedRecord decoded = fileBytes ? DecodeRecordText(*fileBytes, password) : Failure("the file cannot be read");
  if (decoded.ok) return {RecordLoadStatus::Ok, std::move(decoded.json), {}, {}};

  RecordLoad result{RecordLoadStatus::Unreadable, {}, std::move(decoded.error), {}};
  result.movedTo = SetAside(id, result.error);
  return result;
}

std::filesystem::path RecordStore::SetAside(std::string_view id, std::string_view reason) const {
  if (!IsValidId(id)) return {};
  BackgroundWriter::Shared().Flush();
  const std::filesystem::path path = PathOf(id);
  if (auto aside = files::MoveAside(path)) {
    Log::Error("record store: {} is unreadable ({}); moved it to {}", path.string(), reason, aside->string());
    return *aside;
  }
  Log::Error("record store: {} is unreadable ({}) and could not be moved aside; the next save replaces it",
             path.string(), reason);
  return {};
}

}  // namespace engine
