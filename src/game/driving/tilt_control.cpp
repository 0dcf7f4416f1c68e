#include "game/driving/tilt_control.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace game {

void TiltControl::Start() {
  LowPassFilterFactor = AccelerometerUpdateInterval / LowPassKernelSeconds;
  LowPassValue = engine::Input::acceleration().x;
  input = engine::FindFirstObjectByType<CarInput>();
}

void TiltControl::LateUpdate() {
  if (!input) return;
  LowPassValue = Filter(LowPassValue, engine::Input::acceleration().x, LowPassFilterFactor);
  input->steer = LowPassValue;
}

}  // namespace game
