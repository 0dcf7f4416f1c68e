#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace engine {

// Key-to-text service with a current language set by name ("English", "Turkish"). The texts of a
// language live in `<text directory>/<language in lower case>.json`, one flat object of key to
// text. A key the current language lacks shows as the key itself, with one warning per key.
class Localization : public Component {
 public:
  // The lazily created instance; null once it has been destroyed.
  static Localization* Instance();
  static bool IsLive();

  // Where a new instance loads its texts from (the game sets its assets folder at start-up).
  static void SetTextDirectory(std::filesystem::path directory);
  static const std::filesystem::path& TextDirectory();

  void Awake() override;
  void OnDestroy() override;

  // Loads every language file of the directory; false (with an error line) when none loads.
  bool Load(const std::filesystem::path& directory);
  // Adds or replaces one language's texts (tests, tools).
  void SetTexts(const std::string& language, std::map<std::string, std::string, std::less<>> texts);

  // Switches the language; false (and no change) for a language without texts.
  bool SetLanguage(std::string_view name);
  const std::string& CurrentLanguage() const { return current_; }

  std::string Get(std::string_view key) const;
  bool Has(std::string_view language, std::string_view key) const;
  std::set<std::string> Languages() const;
  std::set<std::string> Keys(std::string_view language) const;

 private:
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> texts_;
  std::string current_ = "English";
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
