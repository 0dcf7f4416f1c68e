#include "game/driving/car_input.h"

namespace game {

namespace {
constexpr float kPedalThreshold = 0.1f;
constexpr float kRollingBack = -0.1f;
}  // namespace

DrivingCommand CarInput::Command(float signedForwardSpeed) const {
  DrivingCommand c;
  if (gasBack > kPedalThreshold) {
    c.throttle = -gasBack;
  } else if (gas > kPedalThreshold) {
    if (signedForwardSpeed < kRollingBack) {
      c.brake = gas;
    } else {
      c.throttle = gas;
    }
  } else {
    c.brake = brake;
  }
  c.steer = steer;
  c.handbrake = handbrake;
  return c;
}

void CarInput::FixedUpdate() {
  if (!apply) return;
  apply(Command(forwardSpeed ? forwardSpeed() : 0.0f));
}

}  // namespace game
