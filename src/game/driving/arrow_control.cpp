#include "game/driving/arrow_control.h"

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace game {

float ArrowControl::Step(float steer, float dt) {
  const float d = kRate * dt;
  if (left) {
    steer -= d;
    if (steer < -1.0f) steer = -1.0f;
  } else if (left2) {
    steer += d;
    if (steer > 0.0f) {
      steer = 0.0f;
      left2 = false;
    }
  }
  if (right) {
    steer += d;
    if (steer > 1.0f) steer = 1.0f;
  } else if (right2) {
    steer -= d;
    if (steer < 0.0f) {
      steer = 0.0f;
      right2 = false;
    }
  }
  return steer;
}

void ArrowControl::Start() {
  left = false;
  right = false;
  input = engine::FindFirstObjectByType<CarInput>();
}

void ArrowControl::Update() {
  if (!input) return;
  input->steer = Step(input->steer, engine::Time::deltaTime);
}

}  // namespace game
