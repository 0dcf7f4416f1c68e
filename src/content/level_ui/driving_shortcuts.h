#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/driving/control_ui.h"

namespace content::level_ui {

// Desktop keys for the controls the pedal and steering keys do not cover, each tapping its
// on-screen button as a finger would:
//
//   R   switches between forward and reverse (taps the other half of the gear switch, or the
//       gear lever's D or R)
//   H   sounds the horn
//   C   changes the camera view
class DrivingShortcuts : public engine::Component {
 public:
  engine::Ref<game::ControlUI> controls;
  engine::Ref<engine::GameObject> forward, reverse, horn, view;

  void Update() override;
};

}  // namespace content::level_ui
