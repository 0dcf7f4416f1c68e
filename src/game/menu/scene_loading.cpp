#include "game/menu/scene_loading.h"

#include <memory>

#include "engine/core/scene.h"
#include "game/data/save_manager.h"
#include "game/menu/ui_manager.h"

namespace game {

engine::Coroutine LoadingRoutine(int scene, bool saveRecords) {
  UIManager* ui = UIManager::instance;
  ui->loading->SetActive(true);
  // Held by reference: the bar goes away with the menu scene once the new scene is active.
  engine::Ref<engine::ui::Image> bar = ui->loadingImg;
  std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::LoadSceneAsync(scene);
  if (saveRecords) {
    SaveManager::instance->SaveCars();
    SaveManager::instance->SaveGameData();
  }
  while (operation && !operation->isDone) {
    if (bar) bar->fillAmount = operation->progress;
    co_await engine::WaitForEndOfFrame();
  }
}

}  // namespace game
