#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/driving/car_input.h"

namespace game {

// Steering by tilting the device: the accelerometer's x component (in g) passes through a
// low-pass filter once per frame, after all other per-frame code, and becomes the steer value
// as it is, neither scaled nor clamped.
class TiltControl : public engine::Component {
 public:
  float AccelerometerUpdateInterval = 0.025f;
  float LowPassKernelSeconds = 0.4f;
  float LowPassFilterFactor = AccelerometerUpdateInterval / LowPassKernelSeconds;  // 0.0625
  float LowPassValue = 0.0f;

  engine::Ref<CarInput> input;

  static float Filter(float previous, float x, float factor) { return previous + (x - previous) * factor; }

  void Start() override;
  void LateUpdate() override;
};

}  // namespace game
