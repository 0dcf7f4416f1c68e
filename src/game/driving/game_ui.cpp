#include "game/driving/game_ui.h"

#include "engine/audio/audio_service.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/data/save_manager.h"
#include "game/data/singleton.h"
#include "game/driving/control_ui.h"
#include "game/driving/pedals.h"
#include "game/levels/instantiate_manager.h"
#include "game/menu/scene_numbers.h"

namespace game {

void GameUI::Awake() { ClaimInstance(instance, this); }

void GameUI::Start() {
  FindCar();
  gear = kDrive;
}

void GameUI::FindCar() {
  if (!targetCar && InstantiateManager::instance) targetCar = InstantiateManager::instance->currentCar;
  if (!targetCar) targetCar = engine::FindFirstObjectByType<engine::VehiclePhysics>();
  TakeCarControls(targetCar, vehicleVisuals, vehicleInput, reverse, stop);
}

void GameUI::SetGear(int value) {
  gear = value;
  if (value == kPark) pedals::ShowLight(pArrow, false);
  pedals::ShowLight(reverse, value == kReverse);
}

void GameUI::Gas() {
  if (!vehicleInput) return;
  if (gear == kDrive) vehicleInput->gas = 1.0f;
  if (gear == kReverse) vehicleInput->gasBack = 1.0f;
}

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

void GameUI::Pause() {
  if (!pause) return;
  pause->SetActive(true);
  pedals::ShowLight(controlCanvas, false);
  engine::AudioService::Instance().SetGlobalPause(true);
  engine::Time::timeScale = 0.0f;
}

void GameUI::Continue() {
  if (!pause || engine::Time::timeScale >= 1.0f) return;
  pause->SetActive(false);
  pedals::ShowLight(controlCanvas, true);
  NormalizeTime();
}

void GameUI::NormalizeTime() {
  engine::AudioService::Instance().SetGlobalPause(false);
  engine::Time::timeScale = 1.0f;
}

void GameUI::MainMenu() {
  NormalizeTime();
  engine::SceneManager::LoadScene(SceneNumbers::kMenu);
}

void GameUI::Restart() {
  NormalizeTime();
  engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex());
}

void GameUI::NextLevel() {
  if (SaveManager::instance) SaveManager::instance->selectedLevel += 1;
  engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex());
}

}  // namespace game
