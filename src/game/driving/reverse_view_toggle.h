#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

// The switch of the "reverseView" setting (whether the chase camera looks back in reverse), on
// the settings screens of the menu and of the levels. Its tick shows the stored setting each
// time the switch is shown; Toggle flips and stores it.
class ReverseViewToggle : public engine::Component {
 public:
  engine::Ref<engine::GameObject> tick;
  bool buttonSound = false;  // the menu's switches sound the button, the level's do not

  void Toggle();
  void OnEnable() override;

 private:
  void ShowTick();
};

}  // namespace game
