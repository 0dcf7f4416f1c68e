#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/vehicle/vehicle_effects.h"
#include "engine/vehicle/vehicle_physics.h"
#include "game/driving/car_input.h"
#include "game/driving/gear.h"

namespace game {

// The control canvas of the timed parking scene. Besides the pedal and arrow handlers it holds a
// four-position gear lever (0 park, 1 reverse, 2 neutral, 3 drive; the scene's Gear lever sets it
// through Gear::OnGearChanged while this is enabled): the gas pedal drives forward in drive,
// backwards in reverse and does nothing in park or neutral. It also holds the scene's
// result panels and texts, which the timed parking manager drives, and the pause, continue,
// restart, main-menu and next-level buttons.
//
// At start it takes the car the level spawner placed (`targetCar`; the first car in the scene
// without a spawner), its light objects (`vehicleVisuals`, whose reversing and brake lights become
// `reverse` and `stop` unless those are set), its input adapter (`vehicleInput`; the first one
// in the scene when the car has none) and the finish marker's face (`finishRenderer`). Fields
// already set are kept.
class GameUI : public engine::Component {
 public:
  static inline engine::Ref<GameUI> instance;

  static constexpr int kPark = ::game::Gear::kPark;
  static constexpr int kReverse = ::game::Gear::kReverse;
  static constexpr int kNeutral = ::game::Gear::kNeutral;
  static constexpr int kDrive = ::game::Gear::kDrive;

  engine::Ref<engine::GameObject> missionFailed, completed, pause, goOn, controlCanvas;
  engine::Ref<engine::GameObject> pArrow, pImgObject;
  engine::Ref<engine::ui::Text> timeText, completeMoney, completeBonus, completeTotal;
  engine::Ref<engine::ui::Image> pImage;
  engine::Ref<engine::ui::RectTransform> timeImageRect, background;
  // The finish marker's tinted face: the first renderer under the spawner's finish marker,
  // taken at start unless set.
  engine::Ref<engine::MeshRenderer> finishRenderer;
  engine::Ref<engine::GameObject> reverse, stop;
  engine::Ref<engine::VehiclePhysics> targetCar;
  engine::Ref<engine::VehicleEffects> vehicleVisuals;
  engine::Ref<CarInput> vehicleInput;
  int gear = kDrive;

  int Gear() const { return gear; }
  // Stores the gear; park hides the park hint arrow, reverse alone shows the reversing light
  // (and sets the scene's ControlUI to reverse, for the chase view).
  void SetGear(int value);

  void Gas();
  void GasOff();
  void Brake();
  void BrakeOff();
  void Handbrake();
  void HandbrakeOff();
  void ArrowRight();
  void ArrowRightOff();
  void ArrowLeft();
  void ArrowLeftOff();
  // Pedals back to 0; the steering wheel's angle is left alone.
  void ResetCarInput();

  // The in-level handlers every level scene shares (game/levels/level_handlers.h), on this
  // scene's pause panel and controls. Unlike a mode manager's, the pause leaves the backdrop
  // alone: the timed parking manager dims it only behind its result panels.
  void Pause();
  void Continue();
  void NormalizeTime();
  void MainMenu();
  void Restart();
  void NextLevel();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void FindCar();
};

}  // namespace game
