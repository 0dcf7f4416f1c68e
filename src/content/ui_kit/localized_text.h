#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace content::ui_kit {

// Keeps the text of the UI text on its object equal to the localised text of `key` in the
// current language, between `prefix` and `suffix` (an icon before a label, say). "{0}", "{1}",
// ... in the localised text are replaced by `args`. It writes the text when enabled and again
// whenever the language changes, so switching the language in the settings updates every open
// screen at once.
class LocalizedText : public engine::Component {
 public:
  std::string key;
  std::vector<std::string> args;
  std::string prefix;
  std::string suffix;

  void OnEnable() override;
  void LateUpdate() override;

  // Writes the text now.
  void Refresh();
  // The localised text of a key in the current language with {n} replaced by args[n].
  static std::string Compose(const std::string& key, const std::vector<std::string>& args);

 private:
  std::string shownLanguage_;
};

}  // namespace content::ui_kit
