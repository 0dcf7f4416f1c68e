#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/input/key.h"

namespace game {

// Desktop keys for the driving canvas. A key presses the same on-screen button a finger would,
// through the event system's scripted press, so the button's own pointer-down and pointer-up
// handlers (and its pressed look) do all the work:
//
//   Up or W      gas pedal
//   Down or S    brake pedal
//   Left or A    left arrow
//   Right or D   right arrow
//   Space        handbrake
//
// A button is pressed while any of its keys is held and released when the last one goes up.
// Only presses made here are released here, so a finger on the same button is left alone. A
// button that is missing or hidden (the arrows in wheel or tilt mode) is simply not pressed.
class KeyboardDriving : public engine::Component {
 public:
  engine::Ref<engine::GameObject> gas, brake, left, right, handbrake;

  void Update() override;
  void OnDisable() override;

 private:
  struct Binding {
    engine::Ref<engine::GameObject> KeyboardDriving::*button;
    std::array<engine::Key, 2> keys;  // Key::None for an unused slot
  };
  static const std::array<Binding, 5> kBindings;
  std::array<engine::Ref<engine::GameObject>, 5> pressed_;
};

}  // namespace game
