#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/vehicle/vehicle_physics.h"
#include "game/driving/car_input.h"
#include "game/driving/drift_driver.h"

namespace game {

// Drifts the car it is added to with a DriftDriver: at every physics step it reads the car's
// VehiclePhysics and sets the gas, steering and handbrake of its CarInput, the values the
// on-screen controls set, so the car is driven exactly as a player would drive it. Fill
// `driver.circles` (and, if wanted, `driver.settings`) before the first step. The other pedals
// stay up.
class ScriptedDrift : public engine::Component {
 public:
  DriftDriver driver;
  engine::Ref<engine::VehiclePhysics> vehicle;
  engine::Ref<CarInput> input;

  void Awake() override;
  void FixedUpdate() override;
};

}  // namespace game
