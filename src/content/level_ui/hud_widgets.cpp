#include "content/level_ui/hud_widgets.h"

#include "content/level_ui/hud_art.h"
#include "content/ui_kit/localized_text.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/driving/control_ui.h"

namespace content::level_ui {

using namespace ui_kit;

ControlParts RoundControl(std::string name, engine::Transform* parent, char32_t icon, float iconShare) {
  ControlParts parts;
  parts.rect = Element(std::move(name), parent);
  const ThemeSprites& sprites = ThemeSprites::Get();
  parts.face = AddImage(Layer("Face", parts.rect), sprites.Sprite(ThemeSprite::Circle), Color::White());
  parts.face->raycastTarget = true;
  AddImage(Layer("Frame", parts.rect), sprites.Sprite(ThemeSprite::Ring), kControlFrame);
  if (icon) {
    const float inset = (1 - iconShare) * 0.5f;
    RectTransform* symbol = Element("Icon", parts.rect);
    symbol->SetAnchors({inset, inset}, {1 - inset, 1 - inset});
    symbol->setOffsetMin({0, 0});
    symbol->setOffsetMax({0, 0});
    parts.icon = AddImage(symbol, IconSprite(icon), Color::White());
    parts.icon->preserveAspect = true;
  }
  parts.button = parts.rect->gameObject()->AddComponent<engine::ui::Button>();
  parts.button->targetGraphic = parts.face;
  parts.button->colors.normalColor = kControlFace;
  parts.button->colors.pressedColor = kControlPressed;
  return parts;
}

engine::ui::Text* AddLevelNumber(RectTransform* rect, int level, const TextStyle& style) {
  engine::ui::Text* text = AddLabel(rect, "level_number", style);
  text->wrap = false;
  rect->gameObject()->GetComponent<LocalizedText>()->args = {std::to_string(level)};
  return text;
}

void TintRibbon(engine::ui::Text* windowTitle, engine::Color color) {
  // The title lies on a layer of the ribbon, whose first child is its face.
  engine::Transform* ribbon = windowTitle->transform()->parent();
  if (auto* face = ribbon ? ribbon->Find("Face") : nullptr) face->gameObject()->GetComponent<engine::ui::Image>()->color = color;
}

ButtonParts ActionTile(RectTransform* parent, std::string name, char32_t icon, std::string key, Vector2 at,
                       float size, const std::function<void()>& action) {
  ButtonParts tile = TileButton(std::move(name), parent, palette::kNeutralButton, icon, std::move(key), size * 0.42f);
  Place(tile.rect, anchor::kCenter, at, {size, size});
  BindClick(tile.button, action);
  return tile;
}

ButtonParts ActionPill(RectTransform* parent, std::string name, Color color, char32_t icon, std::string key,
                       Vector2 at, Vector2 size, const std::function<void()>& action) {
  ButtonParts pill = PillButton(std::move(name), parent, color, icon, std::move(key), typography::kButtonSize - 6);
  Place(pill.rect, anchor::kCenter, at, size);
  BindClick(pill.button, action);
  return pill;
}

void BindClick(engine::ui::Button* button, std::function<void()> action) {
  button->onClick.Subscribe([action = std::move(action)] {
    if (action) action();
  });
}

}  // namespace content::level_ui
