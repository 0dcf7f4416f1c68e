#include "content/ui_kit/localized_text.h"

#include "engine/core/game_object.h"
#include "engine/platform/localization.h"
#include "engine/ui/text.h"

namespace content::ui_kit {

void LocalizedText::OnEnable() { Refresh(); }

void LocalizedText::LateUpdate() {
  const engine::Localization* texts = engine::Localization::Instance();
  if (texts && texts->CurrentLanguage() != shownLanguage_) Refresh();
}

void LocalizedText::Refresh() {
  engine::Localization* texts = engine::Localization::Instance();
  auto* text = GetComponent<engine::ui::Text>();
  if (!texts || !text) return;
  shownLanguage_ = texts->CurrentLanguage();
  text->text = prefix + (key.empty() ? std::string() : Compose(key, args)) + suffix;
}

std::string LocalizedText::Compose(const std::string& key, const std::vector<std::string>& args) {
  const engine::Localization* texts = engine::Localization::Instance();
  std::string result = texts ? texts->Get(key) : key;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string marker = "{" + std::to_string(i) + "}";
    for (std::size_t at = result.find(marker); at != std::string::npos; at = result.find(marker, at + args[i].size())) {
      result.replace(at, marker.size(), args[i]);
    }
  }
  return result;
}

}  // namespace content::ui_kit
