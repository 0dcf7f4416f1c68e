#pragma once

#include <string>
#include <type_traits>

#include "content/ui_kit/graphics.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

// The menu's buttons. Each is an element with a Button whose face (a theme shape) takes the
// pointer and shows the pressed tint; icons and labels sit on top and let pointers through.
// Callers place the returned element with Place or Stretch.
namespace content::ui_kit {

struct ButtonParts {
  engine::ui::Button* button = nullptr;
  RectTransform* rect = nullptr;
  engine::ui::Image* face = nullptr;
  engine::ui::Text* icon = nullptr;   // set by the buttons with a separate pictogram
  engine::ui::Text* label = nullptr;  // set by the buttons with a text
};

// A button of a theme shape (the raised pill or rounded square) with nothing on it yet.
ButtonParts FaceButton(std::string name, engine::Transform* parent, theme::ThemeSprite shape, Color color);
// A raised pill with the localised label of `key`, led by an icon when `icon` is not 0.
ButtonParts PillButton(std::string name, engine::Transform* parent, Color color, char32_t icon, std::string key,
                       float labelSize = theme::typography::kButtonSize);
// A raised rounded square with a large icon and the localised caption of `key` under it
// (outside the square; leave room below).
ButtonParts TileButton(std::string name, engine::Transform* parent, Color color, char32_t icon, std::string key,
                       float iconSize = theme::typography::kIconSize);
// A raised rounded square with only an icon.
ButtonParts IconButton(std::string name, engine::Transform* parent, Color color, char32_t icon,
                       float iconSize = theme::typography::kIconSize);
// The red pill that closes a pop-up: an arrow and "Back".
ButtonParts BackButton(engine::Transform* parent, std::string name = "Back");

// Binds a button to a method of a component; the call is skipped once the component is gone.
template <class T, class Owner>
  requires std::is_base_of_v<Owner, T>
void OnClick(engine::ui::Button* button, T* target, void (Owner::*method)()) {
  button->onClick.Subscribe([target = engine::Ref<T>(target), method] {
    if (T* t = target.get()) (t->*method)();
  });
}
template <class T, class Owner, class A>
  requires std::is_base_of_v<Owner, T>
void OnClick(engine::ui::Button* button, T* target, void (Owner::*method)(A), A argument) {
  button->onClick.Subscribe([target = engine::Ref<T>(target), method, argument] {
    if (T* t = target.get()) (t->*method)(argument);
  });
}

}  // namespace content::ui_kit
