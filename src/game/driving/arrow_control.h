#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/driving/car_input.h"

namespace game {

// Steering with a left and a right arrow button. While an arrow is held the steer value moves
// towards its side at 3 per second (full lock after 1/3 s); after release it moves back to the
// centre at the same rate and stops there. Left is applied before right in each frame.
class ArrowControl : public engine::Component {
 public:
  static constexpr float kRate = 3.0f;

  static inline bool left = false;   // left arrow held
  static inline bool right = false;  // right arrow held
  static inline bool left2 = false;  // left arrow released, steer returning to centre
  static inline bool right2 = false;

  engine::Ref<CarInput> input;

  // One frame of arrow steering on `steer`.
  static float Step(float steer, float dt);

  void Start() override;
  void Update() override;
};

}  // namespace game
