#include "game/driving/scripted_drift.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace game {

void ScriptedDrift::Awake() {
  vehicle = gameObject()->GetComponentInChildren<engine::VehiclePhysics>(true);
  input = gameObject()->GetComponentInChildren<CarInput>(true);
}

void ScriptedDrift::FixedUpdate() {
  if (!vehicle || !input) return;
  DriftControls controls = driver.Drive(*vehicle, engine::Time::fixedDeltaTime);
  input->gas = controls.gas;
  input->steer = controls.steer;
  input->handbrake = controls.handbrake;
  input->gasBack = controls.reverse;
  input->brake = 0.0f;
}

}  // namespace game
