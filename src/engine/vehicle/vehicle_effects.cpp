#include "engine/vehicle/vehicle_effects.h"

#include "engine/core/time.h"
#include "engine/vehicle/vehicle_physics.h"

namespace engine {

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.get(); o && o->activeSelf() != shown) o->SetActive(shown);
}

}  // namespace

VehiclePhysics* VehicleEffects::Vehicle() {
  if (!vehicle && gameObject()) vehicle = gameObject()->GetComponent<VehiclePhysics>();
  return vehicle.get();
}

void VehicleEffects::SetHeadlights(bool on) {
  headlightsOn_ = on;
  Show(headlights, on);
}

void VehicleEffects::SetSignal(Signal signal) {
  signal_ = signal;
  lit_ = signal != Signal::Off;
  blinkTime_ = 0.0f;
  ShowIndicators();
}

void VehicleEffects::ShowIndicators() {
  Show(leftIndicator, lit_ && (signal_ == Signal::Left || signal_ == Signal::Hazard));
  Show(rightIndicator, lit_ && (signal_ == Signal::Right || signal_ == Signal::Hazard));
}

void VehicleEffects::Start() {
  Show(headlights, headlightsOn_);
  ShowIndicators();
  Update();
}

void VehicleEffects::Update() {
  if (signal_ != Signal::Off && blinkInterval > 0.0f) {
    blinkTime_ += Time::deltaTime;
    while (blinkTime_ >= blinkInterval) {
      blinkTime_ -= blinkInterval;
      lit_ = !lit_;
    }
    ShowIndicators();
  }
  if (!pedalLights) return;
  VehiclePhysics* car = Vehicle();
  if (!car) {
    Show(brakeLights, false);
    Show(reverseLights, false);
    return;
  }
  Show(brakeLights, car->brake > brakeThreshold);
  Show(reverseLights, car->throttle < 0.0f && car->forwardSpeed() < reverseSpeed);
}

}  // namespace engine
