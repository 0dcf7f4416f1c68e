/*
 * Links the on-screen controls of the timed parking scene to the car. FindCar gathers the car, its
 * input and lights and the finish marker at start; the pedal handlers then act on that input, and
 * the menu buttons pass on to the shared level handlers. The gear arrives through an event and
 * decides which throttle value the gas pedal writes. Other classes reach the panels and
 * ResetCarInput through the instance claimed in Awake.
 */
#include "game/levels/game_ui.h"

#include "engine/core/world.h"
#include "game/data/singleton.h"
#include "game/driving/control_ui.h"
#include "game/driving/pedals.h"
#include "game/levels/instantiate_manager.h"
#include "game/levels/level_handlers.h"

namespace game {

void GameUI::Awake() { ClaimInstance(instance, this); }

void GameUI::OnEnable() { Gear::OnGearChanged.Subscribe(this, &GameUI::SetGear); }

void GameUI::OnDisable() { Gear::OnGearChanged.Unsubscribe(this, &GameUI::SetGear); }

void GameUI::Start() {
  FindCar();
  // Written straight to the field, so starting in drive does not run the light and ControlUI
  // updates of SetGear.
  gear = kDrive;
}

void GameUI::FindCar() {
  // The car is settled first, in the order preset, spawner's, first found, because TakeCarControls
  // works from it.
  if (!targetCar && InstantiateManager::instance) targetCar = InstantiateManager::instance->currentCar;
  if (!targetCar) targetCar = engine::FindFirstObjectByType<engine::VehiclePhysics>();
  TakeCarControls(targetCar, vehicleVisuals, vehicleInput, reverse, stop);
  if (!finishRenderer && InstantiateManager::instance && InstantiateManager::instance->finish) {
    finishRenderer = InstantiateManager::instance->finish->GetComponentInChildren<engine::MeshRenderer>();
  }
}

void GameUI::SetGear(int value) {
  gear = value;
  // Other gears leave the arrow alone; showing it is up to GameManager::CheckFinish.
  if (value == kPark) pedals::ShowLight(pArrow, false);
  pedals::ShowLight(reverse, value == kReverse);
  // The scene's ControlUI (which chooses the steering and resets the car) hears the direction
  // too: the chase view reads it there to look back in reverse.
  if (ControlUI* controls = ControlUI::instance) controls->gear = value == kReverse;
}

void GameUI::Gas() {
  // The gear is read at the moment of the press. In park and neutral neither value is written, and
  // SetGear itself does not change the pedal values.
  if (!vehicleInput) return;
  if (gear == kDrive) vehicleInput->gas = 1.0f;
  if (gear == kReverse) vehicleInput->gasBack = 1.0f;
}

// Unlike Gas, the release ignores the gear, so moving the lever while the pedal is held does not
// change what it does.
void GameUI::GasOff() { pedals::GasOff(vehicleInput); }
void GameUI::Brake() { pedals::Brake(vehicleInput, stop); }
void GameUI::BrakeOff() { pedals::BrakeOff(vehicleInput, stop); }
void GameUI::Handbrake() { pedals::Handbrake(vehicleInput, true); }
void GameUI::HandbrakeOff() { pedals::Handbrake(vehicleInput, false); }
void GameUI::ArrowRight() { pedals::ArrowRight(); }
void GameUI::ArrowRightOff() { pedals::ArrowRightOff(); }
void GameUI::ArrowLeft() { pedals::ArrowLeft(); }
void GameUI::ArrowLeftOff() { pedals::ArrowLeftOff(); }
void GameUI::ResetCarInput() { pedals::ClearPedals(vehicleInput); }

void GameUI::Pause() { level_handlers::Pause(pause, controlCanvas); }
void GameUI::Continue() { level_handlers::Continue(pause, controlCanvas); }
void GameUI::NormalizeTime() { level_handlers::NormalizeTime(); }
void GameUI::MainMenu() { level_handlers::MainMenu(); }
void GameUI::Restart() { level_handlers::Restart(); }
void GameUI::NextLevel() { level_handlers::NextLevel(); }

}  // namespace game
