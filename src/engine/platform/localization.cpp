#include "engine/platform/localization.h"

#include <nlohmann/json.hpp>

#include "engine/core/lazy_singleton.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace engine {
namespace {
using Singleton = LazySingleton<Localization>;

std::filesystem::path& Directory() {
  static std::filesystem::path directory;
  return directory;
}

std::string FileNameOf(std::string_view language) {
  std::string name(language);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name + ".json";
}
}  // namespace

Localization* Localization::Instance() {
  Localization* instance = Singleton::Get("Localization");
  // Created inside a scene or template build, the instance wakes only when the build returns;
  // the texts are loaded now so that the build itself already reads them.
  if (instance && instance->texts_.empty() && !Directory().empty()) instance->Load(Directory());
  return instance;
}

bool Localization::IsLive() { return Singleton::IsLive(); }

void Localization::SetTextDirectory(std::filesystem::path directory) { Directory() = std::move(directory); }

const std::filesystem::path& Localization::TextDirectory() { return Directory(); }

void Localization::Awake() {
  if (texts_.empty() && !Directory().empty()) Load(Directory());
}

void Localization::OnDestroy() { Singleton::MarkDestroyed(this); }

bool Localization::Load(const std::filesystem::path& directory) {
  bool any = false;
  for (const char* language : {"English", "Turkish"}) {
    std::filesystem::path file = directory / FileNameOf(language);
    auto text = files::ReadText(file);
    if (!text) continue;
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
      Log::Error("texts in {} are not a JSON object; {} is left out", file.string(), language);
      continue;
    }
    std::map<std::string, std::string, std::less<>> texts;
    for (auto& [key, value] : json.items()) {
      if (value.is_string()) texts[key] = value.get<std::string>();
    }
    texts_[language] = std::move(texts);
    any = true;
  }
  if (!any) Log::Error("no texts found in {}", directory.string());
  return any;
}

void Localization::SetTexts(const std::string& language, std::map<std::string, std::string, std::less<>> texts) {
  texts_[language] = std::move(texts);
}

bool Localization::SetLanguage(std::string_view name) {
  if (!texts_.count(name)) {
    Log::Warning("no texts for the language '{}'", name);
    return false;
  }
  current_ = std::string(name);
  return true;
}

std::string Localization::Get(std::string_view key) const {
  auto language = texts_.find(current_);
  if (language != texts_.end()) {
    auto text = language->second.find(key);
    if (text != language->second.end()) return text->second;
  }
  if (warned_.insert(std::string(key)).second) {
    Log::Warning("no {} text for the key '{}'", current_, key);
  }
  return std::string(key);
}

bool Localization::Has(std::string_view language, std::string_view key) const {
  auto it = texts_.find(language);
  return it != texts_.end() && it->second.count(key) > 0;
}

std::set<std::string> Localization::Languages() const {
  std::set<std::string> names;
  for (auto& [name, texts] : texts_) names.insert(name);
  return names;
}

std::set<std::string> Localization::Keys(std::string_view language) const {
  std::set<std::string> keys;
  auto it = texts_.find(language);
  if (it != texts_.end()) {
    for (auto& [key, text] : it->second) keys.insert(key);
  }
  return keys;
}

}  // namespace engine
