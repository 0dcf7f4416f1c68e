#include "game/driving/control_ui.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "game/data/settings_keys.h"
#include "game/data/singleton.h"
#include "game/driving/pedals.h"
#include "game/driving/steering.h"

namespace game {

void ControlUI::Awake() { ClaimInstance(instance, this); }

void ControlUI::OnEnable() { ApplyControlMode(); }

void ControlUI::Start() {
  FindCar();
  ApplyControlMode();
}

void TakeCarControls(engine::VehiclePhysics* car, engine::Ref<engine::VehicleEffects>& visuals,
                     engine::Ref<CarInput>& input, engine::Ref<engine::GameObject>& reverse,
                     engine::Ref<engine::GameObject>& stop) {
  if (car) {
    if (!visuals) visuals = car->GetComponent<engine::VehicleEffects>();
    if (!input) input = car->GetComponent<CarInput>();
  }
  if (!input) input = engine::FindFirstObjectByType<CarInput>();
  if (engine::VehicleEffects* lights = visuals.get()) {
    if (!reverse) reverse = lights->reverseLights;
    if (!stop) stop = lights->brakeLights;
    // From here on the brake pedal and the gear switch these lamps.
    if (reverse.get() == lights->reverseLights.get() || stop.get() == lights->brakeLights.get()) lights->pedalLights = false;
  }
}

void ControlUI::FindCar() {
  if (!targetCar) targetCar = engine::FindFirstObjectByType<engine::VehiclePhysics>();
  if (targetCar && !vehicleAudio) vehicleAudio = targetCar->GetComponent<engine::VehicleAudio>();
  TakeCarControls(targetCar, vehicleVisuals, vehicleInput, reverse, stop);
}

void ControlUI::Gas() {
  if (!vehicleInput) return;
  if (gear) {
    vehicleInput->gasBack = 1.0f;
  } else {
    vehicleInput->gas = 1.0f;
  }
}

void ControlUI::GasOff() { pedals::GasOff(vehicleInput); }
void ControlUI::Brake() { pedals::Brake(vehicleInput, stop); }
void ControlUI::BrakeOff() { pedals::BrakeOff(vehicleInput, stop); }

void ControlUI::GearD() {
  gear = true;
  pedals::ShowLight(reverse, true);
}

void ControlUI::GearR() {
  gear = false;
  pedals::ShowLight(reverse, false);
}

void ControlUI::Handbrake() { pedals::Handbrake(vehicleInput, true); }
void ControlUI::HandbrakeOff() { pedals::Handbrake(vehicleInput, false); }
void ControlUI::ArrowRight() { pedals::ArrowRight(); }
void ControlUI::ArrowRightOff() { pedals::ArrowRightOff(); }
void ControlUI::ArrowLeft() { pedals::ArrowLeft(); }
void ControlUI::ArrowLeftOff() { pedals::ArrowLeftOff(); }

void ControlUI::Horn() {
  if (engine::AudioSource* horn = vehicleAudio ? vehicleAudio->horn.get() : nullptr) {
    if (horn->isPlaying()) horn->Stop();
    vehicleAudio->PlayHorn();
    return;
  }
  if (vehicleInput && vehicleInput->horn) vehicleInput->horn();
}

void ControlUI::ResetCar() {
  if (!resetLimiter || !vehicleInput) return;
  engine::Transform* car = vehicleInput->transform();
  const float heading = car->eulerAngles().y;
  car->setEulerAngles({0.0f, heading, 0.0f});
  car->setPosition(car->position() + engine::Vector3{0.0f, kResetLift, 0.0f});
  if (vehicleInput->resetMotion) vehicleInput->resetMotion();
  resetLimiter = false;
  // Held through a hidden control canvas, so a pause during the wait cannot block resets for good.
  StartCoroutine(Wait(), engine::RoutineLife::HeldWhileInactive);
}

engine::Coroutine ControlUI::Wait() {
  co_await engine::WaitForSeconds(kResetInterval);
  resetLimiter = true;
}

void ControlUI::ResetCarInput() {
  Steering::wheelAngle = 0.0f;
  pedals::ClearPedals(vehicleInput);
}

void ControlUI::ApplyControlMode() {
  const int control = engine::Preferences::GetInt(SettingsKeys::kControl, kDefaultControl);
  if (control == SettingsKeys::kArrows) {
    SetArrow();
  } else if (control == SettingsKeys::kTilt) {
    SetTilt();
  } else {
    SetSteering();
  }
}

void ControlUI::SetSteering() {
  ShowOnly(steering);
  PlaceGas();
  PlaceBrake({1.0f, 0.0f}, {kBrakeBesideGas, 0.0f});
}

void ControlUI::SetArrow() {
  ShowOnly(arrow);
  PlaceGas();
  PlaceBrake({1.0f, 0.0f}, {kBrakeBesideGas, 0.0f});
}

void ControlUI::SetTilt() {
  ShowOnly(tilt);
  PlaceGas();
  PlaceBrake({0.0f, 0.0f}, {kBrakeLeftCorner, 0.0f});
}

void ControlUI::ShowOnly(engine::GameObject* widget) {
  for (engine::GameObject* w : {steering.get(), arrow.get(), tilt.get()}) {
    if (w) w->SetActive(w == widget);
  }
}

namespace {
void Place(engine::ui::RectTransform* rect, engine::Vector2 anchor, engine::Vector2 position) {
  if (!rect) return;
  rect->SetAnchors(anchor, anchor);
  rect->pivot = anchor;
  rect->setAnchoredPosition(position);
}
}  // namespace

void ControlUI::PlaceGas() { Place(gas, {1.0f, 0.0f}, {0.0f, 0.0f}); }

void ControlUI::PlaceBrake(engine::Vector2 anchor, engine::Vector2 position) { Place(brake, anchor, position); }

}  // namespace game
