#pragma once

#include <functional>

#include "engine/core/component.h"

namespace game {

// What the vehicle physics receives at each physics step.
struct DrivingCommand {
  float throttle = 0.0f;  // negative drives backwards
  float brake = 0.0f;
  float steer = 0.0f;
  float handbrake = 0.0f;
};

// The car input adapter: one per car. The on-screen controls write the five driving values here
// and, at every physics step, the adapter turns them into a DrivingCommand for the vehicle.
//
// The vehicle connects through two functions, set by the car's builder: `forwardSpeed` (the car's
// signed speed along its forward axis, units per second) and `apply` (takes the command). With no
// `apply` set the adapter hands nothing over. `resetMotion` (zero the linear and angular velocity)
// and `horn` (play the horn once) serve the control canvas's reset and horn buttons.
class CarInput : public engine::Component {
 public:
  float gas = 0.0f;
  float gasBack = 0.0f;
  float steer = 0.0f;  // negative = left
  float handbrake = 0.0f;
  float brake = 0.0f;

  std::function<float()> forwardSpeed;
  std::function<void(const DrivingCommand&)> apply;
  std::function<void()> resetMotion;
  std::function<void()> horn;

  // The command for the current values: reverse gas wins over forward gas, forward gas brakes a
  // car still rolling backwards faster than 0.1 units/s, and the brake pedal counts only while
  // neither gas pedal is held.
  DrivingCommand Command(float signedForwardSpeed) const;

  void FixedUpdate() override;
};

}  // namespace game
