#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The player's small settings: a key-value store of integer, float and string values.
//
// Each value keeps the type it was stored with: reading a key with another type's getter gives
// the default, and storing a key with another type replaces the value and its type. The store is
// loaded from preferences.json in its directory on first use and written after every change by
// atomic replace, so after a crash at any moment the file holds either the state before the
// change or after it. A file that cannot be read as preferences is logged, renamed to
// preferences.json.corrupt-N (the first free N from 1) and the store starts empty; entries of
// the wrong kind in an otherwise readable file are dropped the same way, keeping the rest.
// Main thread only (a lock keeps it consistent if another thread reads anyway).
//
// File form: {"float": {key: number}, "int": {key: number}, "string": {key: text}}. Floats are
// written with enough digits to read back bit-exact; NaN and infinities as the strings "NaN",
// "Infinity" and "-Infinity". Strings should be UTF-8; invalid bytes are written as U+FFFD.
class Preferences {
 public:
  static constexpr const char* kFileName = "preferences.json";

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes the store if a change has not reached the disk yet (a failed write is retried here);
  // true when the file holds the current state.
  [[nodiscard]] static bool Save();

  // Points the store at another directory and reloads from it on next use. An empty path (the
  // start-up state) means the data directory as it is at the first use after the call.
  static void SetDirectory(const std::filesystem::path& directory);
  // Drops the values in memory and reads the file again now.
  static void Reload();
  // The file the store reads and writes.
  static std::filesystem::path FilePath();
};

}  // namespace engine
