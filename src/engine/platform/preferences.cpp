#include "engine/platform/preferences.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <variant>

#include "engine/core/log.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;

constexpr const char* kIntSection = "int";
constexpr const char* kFloatSection = "float";
constexpr const char* kStringSection = "string";

struct Store {
  std::mutex mutex;
  std::filesystem::path directory;  // empty: the data directory
  std::filesystem::path file;       // resolved when loaded
  bool loaded = false;
  bool dirty = false;  // a change that has not reached the disk
  std::map<std::string, Value, std::less<>> values;
};

Store& TheStore() {
  static Store store;
  return store;
}

// Floats compare by their bits: storing -0 over 0, or NaN over NaN, is a change only when the
// bits differ.
bool SameValue(const Value& a, const Value& b) {
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<float>(&a)) {
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

// The shortest decimal that reads back as the same float when it can be found, else the float's
// exact value as a double; both read back bit-exact through a double. The shortest form of the
// largest floats lies beyond the float range as a double, so those keep the exact value.
Json EncodeFloat(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = 0;
  auto parsed = std::from_chars(text, written.ptr, shortest);
  if (written.ec == std::errc() && parsed.ec == std::errc() &&
      std::fabs(shortest) <= std::numeric_limits<float>::max() && static_cast<float>(shortest) == value) {
    return shortest;
  }
  return static_cast<double>(value);
}

std::optional<float> DecodeFloat(const Json& json) {
  if (json.is_string()) {
    const auto& text = json.get_ref<const std::string&>();
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
  }
  if (!json.is_number()) return std::nullopt;
  double value = json.get<double>();
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(value);
}

std::optional<int> DecodeInt(const Json& json) {
  if (json.is_number_unsigned()) {
    auto value = json.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(value);
  }
  if (!json.is_number_integer()) return std::nullopt;
  auto value = json.get<std::int64_t>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<Value> DecodeValue(std::string_view section, const Json& json) {
  if (section == kIntSection) return DecodeInt(json);
  if (section == kFloatSection) return DecodeFloat(json);
  if (json.is_string()) return json.get<std::string>();
  return std::nullopt;
}

bool Write(Store& store) {
  Json json = {{kIntSection, Json::object()}, {kFloatSection, Json::object()}, {kStringSection, Json::object()}};
  for (const auto& [key, value] : store.values) {
    if (const int* i = std::get_if<int>(&value)) {
      json[kIntSection][key] = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      json[kFloatSection][key] = EncodeFloat(*f);
    } else {
      json[kStringSection][key] = std::get<std::string>(value);
    }
  }
  std::string text = json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  store.dirty = !files::WriteAtomic(store.file, text);
  return !store.dirty;
}

// Renames an unreadable file out of the way, keeping it for a person to look at.
void MoveAside(const std::filesystem::path& file, std::string_view reason) {
  for (int n = 1; n <= 1000; ++n) {
    std::filesystem::path kept = file;
    kept += ".corrupt-" + std::to_string(n);
    std::error_code error;
    if (std::filesystem::exists(kept, error) || error) continue;
    std::filesystem::rename(file, kept, error);
    if (error) break;
    Log::Error("preferences file {} is damaged ({}); kept as {}", file.string(), reason, kept.string());
    return;
  }
  Log::Error("preferences file {} is damaged ({}) and cannot be moved aside", file.string(), reason);
}

// Reads the sections into the store; false when anything in the file was not understood.
bool ReadSections(Store& store, const Json& json, std::string& reason) {
  bool whole = true;
  for (const auto& [section, entries] : json.items()) {
    if (section != kIntSection && section != kFloatSection && section != kStringSection) {
      reason = "unknown section \"" + section + "\"";
      whole = false;
      continue;
    }
    if (!entries.is_object()) {
      reason = "section \"" + section + "\" is not an object";
      whole = false;
      continue;
    }
    for (const auto& [key, entry] : entries.items()) {
      auto value = DecodeValue(section, entry);
      if (!value || store.values.contains(key)) {
        reason = "bad entry \"" + key + "\" in \"" + section + "\"";
        whole = false;
        continue;
      }
      store.values.emplace(key, std::move(*value));
    }
  }
  return whole;
}

void Load(Store& store) {
  store.file = (store.directory.empty() ? DataDirectory::Get() : store.directory) / Preferences::kFileName;
  store.values.clear();
  store.dirty = false;
  store.loaded = true;
  if (!files::Exists(store.file)) return;
  auto text = files::ReadText(store.file);
  if (!text) {
    Log::Error("cannot read the preferences file {}; starting with none", store.file.string());
    return;
  }
  Json json = Json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    MoveAside(store.file, json.is_discarded() ? "not JSON" : "not a JSON object");
    return;
  }
  std::string reason;
  if (!ReadSections(store, json, reason)) {
    MoveAside(store.file, reason);
    // Put back what could be read, so the good entries survive the next start too.
    if (!store.values.empty()) Write(store);
  }
}

// Locks the store and loads it on first use.
class Access {
 public:
  Access() : store_(TheStore()), lock_(store_.mutex) {
    if (!store_.loaded) Load(store_);
  }
  Store& operator*() { return store_; }
  Store* operator->() { return &store_; }

 private:
  Store& store_;
  std::lock_guard<std::mutex> lock_;
};

template <class T>
T GetAs(std::string_view key, T defaultValue) {
  Access store;
  auto found = store->values.find(key);
  if (found == store->values.end()) return defaultValue;
  const T* value = std::get_if<T>(&found->second);
  return value ? *value : defaultValue;
}

void Put(std::string_view key, Value value) {
  Access store;
  auto found = store->values.find(key);
  if (found == store->values.end()) {
    store->values.emplace(std::string(key), std::move(value));
  } else if (SameValue(found->second, value)) {
    return;
  } else {
    found->second = std::move(value);
  }
  Write(*store);
}

}  // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) { return GetAs<int>(key, defaultValue); }

float Preferences::GetFloat(std::string_view key, float defaultValue) { return GetAs<float>(key, defaultValue); }

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  return GetAs<std::string>(key, std::string(defaultValue));
}

void Preferences::SetInt(std::string_view key, int value) { Put(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Put(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) {
  Access store;
  return store->values.find(key) != store->values.end();
}

void Preferences::DeleteKey(std::string_view key) {
  Access store;
  auto found = store->values.find(key);
  if (found == store->values.end()) return;
  store->values.erase(found);
  Write(*store);
}

void Preferences::DeleteAll() {
  Access store;
  store->values.clear();
  Write(*store);
}

bool Preferences::Save() {
  Access store;
  return !store->dirty || Write(*store);
}

void Preferences::SetDirectory(const std::filesystem::path& directory) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  store.directory = directory;
  store.values.clear();
  store.loaded = false;
  store.dirty = false;
}

void Preferences::Reload() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  Load(store);
}

std::filesystem::path Preferences::FilePath() {
  Access store;
  return store->file;
}

}  // namespace engine
