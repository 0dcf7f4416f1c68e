#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

// A celebration star that goes away by itself: each time it is enabled it waits 3 s, shrinks
// to nothing over 1 s and then deactivates its object. It comes back at its own size when it is
// enabled again.
class DeactivateStar : public engine::Component {
 public:
  static constexpr float kWaitSeconds = 3.0f;
  static constexpr float kShrinkSeconds = 1.0f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool sized_ = false;
  engine::Vector3 size_{1.0f};
};

}  // namespace game
