#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace game {

// A countdown bar: each frame the bar's fill goes down by the frame time over `time`, so a full
// bar empties in `time` seconds of game time; when it is empty the element deactivates itself
// and calls `filledAction` (if set). Disabling it fills the bar again and sets `time` back to 3.
class WaitDestroy : public engine::Component {
 public:
  static constexpr float kDefaultSeconds = 3.0f;

  engine::Ref<engine::ui::Image> videoBar;
  float time = kDefaultSeconds;
  std::function<void()> filledAction;

  void Update() override;
  void OnDisable() override;
};

}  // namespace game
