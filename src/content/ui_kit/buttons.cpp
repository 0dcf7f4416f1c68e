#include "content/ui_kit/buttons.h"

#include "content/theme/icons.h"
#include "engine/core/game_object.h"

namespace content::ui_kit {

namespace {

// Height of the darker lip under a raised face: labels centre on the face above it.
constexpr float kLip = 7;

}  // namespace

ButtonParts FaceButton(std::string name, engine::Transform* parent, ThemeSprite shape, Color color) {
  ButtonParts parts;
  parts.rect = Element(std::move(name), parent);
  parts.face = AddShape(parts.rect, shape, color);
  parts.button = parts.rect->gameObject()->AddComponent<engine::ui::Button>();
  parts.button->targetGraphic = parts.face;
  return parts;
}

ButtonParts PillButton(std::string name, engine::Transform* parent, Color color, char32_t icon, std::string key,
                       float labelSize) {
  ButtonParts parts = FaceButton(std::move(name), parent, ThemeSprite::Button, color);
  RectTransform* label = Layer("Label", parts.rect, {24, kLip, 24, 0});
  parts.label = AddLabel(label, std::move(key), Bold(labelSize), icon ? IconPrefix(icon) : std::string());
  parts.label->wrap = false;
  return parts;
}

ButtonParts TileButton(std::string name, engine::Transform* parent, Color color, char32_t icon, std::string key,
                       float iconSize) {
  ButtonParts parts = IconButton(std::move(name), parent, color, icon, iconSize);
  RectTransform* caption = Element("Caption", parts.rect);
  caption->SetAnchors({-0.4f, 0}, {1.4f, 0});
  caption->pivot = {0.5f, 1};
  caption->setSizeDelta({0, 44});
  caption->setAnchoredPosition({0, -8});
  parts.label = AddLabel(caption, std::move(key), Bold(typography::kCaptionSize));
  parts.label->wrap = false;
  return parts;
}

ButtonParts IconButton(std::string name, engine::Transform* parent, Color color, char32_t icon, float iconSize) {
  ButtonParts parts = FaceButton(std::move(name), parent, ThemeSprite::ButtonSquare, color);
  parts.icon = AddIcon(Layer("Icon", parts.rect, {0, kLip, 0, 0}), icon, iconSize);
  return parts;
}

ButtonParts BackButton(engine::Transform* parent, std::string name) {
  return PillButton(std::move(name), parent, palette::kCancel, theme::icons::kArrowLeft, "common_back",
                    typography::kButtonSize - 6);
}

}  // namespace content::ui_kit
