#include "game/menu/level_select.h"

#include "game/data/save_manager.h"
#include "game/data/scene_numbers.h"
#include "game/data/singleton.h"
#include "game/menu/scene_loading.h"

namespace game {

void LevelSelect::Awake() { ClaimInstance(instance, this); }

void LevelSelect::OpenLevel(int i) { OpenModeLevel(SceneNumbers::kParking, i); }

void LevelSelect::OpenModeLevel(int scene, int i) {
  SaveManager::instance->selectedLevel = i;
  StartCoroutine(LoadingRoutine(scene, false));
}

}  // namespace game
