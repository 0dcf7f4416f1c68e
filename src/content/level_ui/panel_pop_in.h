#pragma once

#include "engine/core/component.h"

namespace content::level_ui {

// Grows its panel from slightly smaller to full size, with a little overshoot, each time the panel
// is shown. It runs on real time, so it also plays on the pause panel while the game is frozen.
class PanelPopIn : public engine::Component {
 public:
  static constexpr float kStartScale = 0.86f;
  static constexpr float kSeconds = 0.25f;

  void OnEnable() override;
};

}  // namespace content::level_ui
