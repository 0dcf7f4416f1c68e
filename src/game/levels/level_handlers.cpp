#include "game/levels/level_handlers.h"

#include "engine/audio/audio_service.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/data/saturated.h"
#include "game/data/save_manager.h"
#include "game/data/scene_numbers.h"

namespace game::level_handlers {
namespace {

void ReloadActiveScene() { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex()); }

}  // namespace

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

bool Pause(engine::GameObject* pause, engine::GameObject* controlCanvas) {
  if (!pause) return false;
  Show(pause, true);
  Show(controlCanvas, false);
  engine::AudioService::Instance().SetGlobalPause(true);
  engine::Time::timeScale = 0.0f;
  return true;
}

bool Continue(engine::GameObject* pause, engine::GameObject* controlCanvas) {
  if (!pause || engine::Time::timeScale >= 1.0f) return false;
  Show(pause, false);
  Show(controlCanvas, true);
  NormalizeTime();
  return true;
}

void NormalizeTime() {
  engine::AudioService::Instance().SetGlobalPause(false);
  engine::Time::timeScale = 1.0f;
}

void MainMenu() {
  NormalizeTime();
  engine::SceneManager::LoadScene(SceneNumbers::kMenu);
}

void Restart() {
  NormalizeTime();
  ReloadActiveScene();
}

void NextLevel() {
  if (SaveManager::instance) SaveManager::instance->selectedLevel = SaturatedAdd(SaveManager::instance->selectedLevel, 1);
  ReloadActiveScene();
}

}  // namespace game::level_handlers
