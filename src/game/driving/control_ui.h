#pragma once

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/vehicle/vehicle_audio.h"
#include "engine/vehicle/vehicle_effects.h"
#include "engine/vehicle/vehicle_physics.h"
#include "game/driving/car_input.h"

namespace game {

// What both control canvases take from the player's car at start, keeping what is already set: the
// car's light component and input adapter (the first adapter in the scene when the car has none),
// and from the light component the reversing and brake lights, which the canvas then switches
// itself (the light component stops switching them from the inputs).
void TakeCarControls(engine::VehiclePhysics* car, engine::Ref<engine::VehicleEffects>& visuals,
                     engine::Ref<CarInput>& input, engine::Ref<engine::GameObject>& reverse,
                     engine::Ref<engine::GameObject>& stop);

// The control canvas of the parking, slalom, drift and free-drive scenes: gas, brake and
// handbrake pedals, forward/reverse buttons, horn, car reset and one of three steering widgets,
// chosen by the "control" preference (1 or missing: arrows, 2: tilt, anything else: wheel).
// The pedal handlers are bound to the pointer-down and pointer-up events of the on-screen
// buttons; the mode managers call ResetCarInput when a level ends.
//
// At start it takes the first car in the scene (`targetCar`) with its sounds (`vehicleAudio`, for
// the horn), its light objects (`vehicleVisuals`, whose reversing and brake lights become
// `reverse` and `stop` unless those are set) and its input adapter (`vehicleInput`; the first one
// in the scene when the car has none). Fields already set are kept.
class ControlUI : public engine::Component {
 public:
  static inline engine::Ref<ControlUI> instance;

  static constexpr int kDefaultControl = 1;
  static constexpr float kResetLift = 1.6f;
  static constexpr float kResetInterval = 1.0f;
  // Brake pedal position in arrows and wheel modes: left of the gas pedal.
  static constexpr float kBrakeBesideGas = -122.0f;
  // Brake pedal position in tilt mode: the bottom-left corner.
  static constexpr float kBrakeLeftCorner = 10.0f;

  engine::Ref<engine::GameObject> steering, arrow, tilt;
  engine::Ref<engine::ui::RectTransform> gas, brake;
  engine::Ref<engine::GameObject> reverse, stop;
  bool gear = false;  // false = forward, true = reverse
  engine::Ref<engine::VehiclePhysics> targetCar;
  engine::Ref<engine::VehicleAudio> vehicleAudio;
  engine::Ref<engine::VehicleEffects> vehicleVisuals;
  engine::Ref<CarInput> vehicleInput;
  bool resetLimiter = true;

  void Gas();
  void GasOff();
  void Brake();
  void BrakeOff();
  void GearD();  // reverse
  void GearR();  // forward
  void Handbrake();
  void HandbrakeOff();
  void ArrowRight();
  void ArrowRightOff();
  void ArrowLeft();
  void ArrowLeftOff();
  // Restarts the horn: a horn still sounding is stopped, then the clip plays once on the car's
  // horn source (through the adapter's horn function when the car has no VehicleAudio).
  void Horn();
  void ResetCar();
  void ResetCarInput();
  void SetSteering();
  void SetArrow();
  void SetTilt();
  // Reads "control" and selects its mode.
  void ApplyControlMode();

  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void FindCar();
  void ShowOnly(engine::GameObject* widget);
  void PlaceBrake(engine::Vector2 anchor, engine::Vector2 position);
  void PlaceGas();
  engine::Coroutine Wait();
};

}  // namespace game
