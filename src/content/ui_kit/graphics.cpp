#include "content/ui_kit/graphics.h"

#include "content/theme/icons.h"
#include "content/ui_kit/localized_text.h"
#include "content/ui_kit/text_keys.h"
#include "engine/core/game_object.h"
#include "engine/text/font_catalog.h"

namespace content::ui_kit {

engine::ui::Image* AddImage(RectTransform* rect, std::shared_ptr<engine::ui::Sprite> sprite, Color color,
                            engine::ui::ImageType type) {
  auto* image = rect->gameObject()->AddComponent<engine::ui::Image>();
  image->sprite = std::move(sprite);
  image->color = color;
  image->type = type;
  image->raycastTarget = false;
  return image;
}

engine::ui::Image* AddShape(RectTransform* rect, theme::ThemeSprite which, Color color, std::string name) {
  const theme::ThemeSprites& sprites = theme::ThemeSprites::Get();
  const engine::Vector4 pad = sprites.Padding(which);
  RectTransform* face = Layer(std::move(name), rect, {-pad.x, -pad.y, -pad.z, -pad.w});
  engine::ui::Image* image = AddImage(face, sprites.Sprite(which), color, engine::ui::ImageType::Sliced);
  image->raycastTarget = true;
  return image;
}

RectTransform* Layer(std::string name, RectTransform* rect, const Insets& insets) {
  return Stretch(Element(std::move(name), rect), insets);
}

engine::ui::Text* AddText(RectTransform* rect, std::string text, const TextStyle& style) {
  auto* t = rect->gameObject()->AddComponent<engine::ui::Text>();
  t->text = std::move(text);
  t->fontSize = style.size;
  t->color = style.color;
  t->alignment = style.alignment;
  t->fontStyle = style.bold ? engine::ui::FontStyle::Bold : engine::ui::FontStyle::Normal;
  t->raycastTarget = false;
  return t;
}

engine::ui::Text* AddLabel(RectTransform* rect, std::string key, const TextStyle& style, std::string prefix) {
  TextKeys::Record(key);
  engine::ui::Text* text = AddText(rect, {}, style);
  auto* localized = rect->gameObject()->AddComponent<LocalizedText>();
  localized->key = std::move(key);
  localized->prefix = std::move(prefix);
  return text;
}

engine::ui::Text* AddIcon(RectTransform* rect, char32_t icon, float size, Color color) {
  engine::ui::Text* text = AddText(rect, icons::IconText(icon), Regular(size, color));
  text->font = std::string(engine::kIconFontName);
  text->wrap = false;
  return text;
}

engine::ui::Text* AddBadge(RectTransform* rect, Color disc, char32_t icon, float iconSize, Color iconColor) {
  AddImage(rect, ThemeSprites::Get().Sprite(ThemeSprite::Circle), disc);
  return AddIcon(Layer("Symbol", rect), icon, iconSize, iconColor);
}

void AddCoin(RectTransform* rect, float iconSize) {
  AddBadge(rect, palette::kMoney, icons::kMoney, iconSize, palette::kMoneyDark);
}

std::string IconPrefix(char32_t icon) { return icons::IconText(icon) + "  "; }

}  // namespace content::ui_kit
