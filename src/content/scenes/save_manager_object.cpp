#include "content/scenes/save_manager_object.h"

#include "content/ui_kit/save_failure_notice.h"
#include "engine/core/game_object.h"
#include "game/data/car_data_asset.h"
#include "game/data/save_manager.h"

namespace content {

game::SaveManager* BuildSaveManager() {
  ui_kit::EnsureSaveFailureNotice();
  auto* save = engine::GameObject::Create("SaveManager")->AddComponent<game::SaveManager>();
  save->carData = game::SharedCarDataAsset();
  return save;
}

void EnsureSaveManager() {
  ui_kit::EnsureSaveFailureNotice();
  if (!game::SaveManager::instance) BuildSaveManager();
}

}  // namespace content
