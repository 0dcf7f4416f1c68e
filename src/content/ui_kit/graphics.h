#pragma once

#include <memory>
#include <string>

#include "content/ui_kit/layout.h"
#include "content/ui_kit/theme_names.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Pictures and texts on UI elements, in the theme's look.
namespace content::ui_kit {

using engine::Color;

struct TextStyle {
  float size = typography::kBodySize;
  Color color = palette::kText;
  engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter;
  bool bold = false;
};

inline TextStyle Bold(float size, Color color = palette::kText) {
  return {size, color, engine::ui::TextAnchor::MiddleCenter, true};
}
inline TextStyle Regular(float size, Color color = palette::kText) {
  return {size, color, engine::ui::TextAnchor::MiddleCenter, false};
}
inline TextStyle Aligned(TextStyle style, engine::ui::TextAnchor alignment) {
  style.alignment = alignment;
  return style;
}

// A picture on the element. Pictures take no pointers unless asked.
engine::ui::Image* AddImage(RectTransform* rect, std::shared_ptr<engine::ui::Sprite> sprite, Color color,
                            engine::ui::ImageType type = engine::ui::ImageType::Simple);
// A theme shape showing over the whole element: a child named `name`, grown by the sprite's
// shadow margin so the visible shape keeps the element's size, drawn sliced. It takes pointers.
engine::ui::Image* AddShape(RectTransform* rect, theme::ThemeSprite which, Color color, std::string name = "Face");
// A child element spread over `rect`, `insets` inside it, for layering pictures and texts.
RectTransform* Layer(std::string name, RectTransform* rect, const Insets& insets = {});

// A text on the element that shows exactly `text` (numbers, values written by the game).
engine::ui::Text* AddText(RectTransform* rect, std::string text, const TextStyle& style);
// A text that shows the localised text of `key` (see LocalizedText), after `prefix`.
engine::ui::Text* AddLabel(RectTransform* rect, std::string key, const TextStyle& style, std::string prefix = {});
// A Font Awesome pictogram.
engine::ui::Text* AddIcon(RectTransform* rect, char32_t icon, float size, Color color = palette::kText);
// A disc of `disc` on the element with a pictogram centred on it (a child named "Symbol").
engine::ui::Text* AddBadge(RectTransform* rect, Color disc, char32_t icon, float iconSize,
                           Color iconColor = palette::kText);
// The gold coin shown beside amounts of money.
void AddCoin(RectTransform* rect, float iconSize);
// The icon text to put before a label: the pictogram and two spaces.
std::string IconPrefix(char32_t icon);

}  // namespace content::ui_kit
