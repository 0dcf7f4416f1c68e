#include "game/driving/keyboard_driving.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace game {

using engine::Key;

const std::array<KeyboardDriving::Binding, 5> KeyboardDriving::kBindings = {{
    {&KeyboardDriving::gas, {Key::Up, Key::W}},
    {&KeyboardDriving::brake, {Key::Down, Key::S}},
    {&KeyboardDriving::left, {Key::Left, Key::A}},
    {&KeyboardDriving::right, {Key::Right, Key::D}},
    {&KeyboardDriving::handbrake, {Key::Space, Key::None}},
}};

void KeyboardDriving::Update() {
  auto& events = engine::ui::EventSystem::Get();
  for (std::size_t i = 0; i < kBindings.size(); ++i) {
    bool held = false;
    for (Key key : kBindings[i].keys) held = held || engine::Input::GetKey(key);
    engine::GameObject* button = this->*kBindings[i].button;
    if (held && !pressed_[i] && button && events.Press(button)) {
      pressed_[i] = button;
    } else if (!held && pressed_[i]) {
      events.Release(pressed_[i]);
      pressed_[i] = nullptr;
    }
  }
}

void KeyboardDriving::OnDisable() {
  auto& events = engine::ui::EventSystem::Get();
  for (auto& button : pressed_) {
    if (button) events.Release(button);
    button = nullptr;
  }
}

}  // namespace game
