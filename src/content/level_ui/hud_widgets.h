#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "content/ui_kit/buttons.h"
#include "content/ui_kit/graphics.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace game {
class ControlUI;
}  // namespace game

// The look of the driving controls: translucent round buttons that leave the road visible.
namespace content::level_ui {

using ui_kit::RectTransform;

// What a round control's disc shows at rest and while held.
inline constexpr engine::Color kControlFace = engine::Color::FromBytes(8, 22, 54, 150);
inline constexpr engine::Color kControlPressed = engine::Color::FromBytes(38, 198, 255, 200);
inline constexpr engine::Color kControlFrame = engine::Color::FromBytes(255, 255, 255, 110);

struct ControlParts {
  engine::ui::Button* button = nullptr;
  RectTransform* rect = nullptr;
  engine::ui::Image* face = nullptr;
  engine::ui::Image* icon = nullptr;  // null for a control without a pictogram
};

// A round control: a translucent disc ("Face", the first image) that lights up while held, a thin
// ring round it ("Frame", the second) and, when `icon` is not 0, the pictogram as a white picture
// ("Icon", the third image) taking `iconShare` of the disc. Place the returned element.
ControlParts RoundControl(std::string name, engine::Transform* parent, char32_t icon, float iconShare = 0.5f);

// "Level n" on the element, in `style`.
engine::ui::Text* AddLevelNumber(RectTransform* rect, int level, const ui_kit::TextStyle& style);

// Colours the ribbon of a window made with ui_kit::Window (orange by default).
void TintRibbon(engine::ui::Text* windowTitle, engine::Color color);

// The panels' buttons, centred `at` from the centre of `parent` and bound to `action`: a neutral
// tile (a rounded square with an icon and its caption under it) or a pill with an icon and a label.
ui_kit::ButtonParts ActionTile(RectTransform* parent, std::string name, char32_t icon, std::string key,
                               ui_kit::Vector2 at, float size, const std::function<void()>& action);
ui_kit::ButtonParts ActionPill(RectTransform* parent, std::string name, engine::Color color, char32_t icon,
                               std::string key, ui_kit::Vector2 at, ui_kit::Vector2 size,
                               const std::function<void()>& action);

// Calls two handlers of the control canvas's controller (a ControlUI, or the timed parking's
// GameUI) when the button is pressed and released; `up` may be null.
template <class Controls>
void BindPress(engine::ui::Button* button, Controls* controls, void (Controls::*down)(),
               std::type_identity_t<void (Controls::*)()> up) {
  engine::Ref<Controls> target(controls);
  button->onPointerDown.Subscribe([target, down] {
    if (Controls* c = target.get()) (c->*down)();
  });
  if (!up) return;
  button->onPointerUp.Subscribe([target, up] {
    if (Controls* c = target.get()) (c->*up)();
  });
}
// Calls `action` when the button is clicked (nothing when it is empty).
void BindClick(engine::ui::Button* button, std::function<void()> action);

}  // namespace content::level_ui
