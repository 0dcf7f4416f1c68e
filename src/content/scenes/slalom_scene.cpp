#include "content/scenes/slalom_scene.h"

#include <memory>

#include "content/scenes/level_scene.h"
#include "content/slalom/slalom_courses.h"
#include "content/slalom/slalom_world.h"
#include "content/ui_kit/icons_extra.h"
#include "game/levels/game_manager_slalom.h"
#include "game/levels/layout_registry.h"
#include "game/levels/level_data.h"

namespace content {

namespace {

using game::GameManagerSlalom;

std::shared_ptr<const game::LevelDataSlalom> LoadSlalomLevels() {
  game::LayoutRegistry layouts;
  slalom::RegisterSlalomCourses(layouts);
  return level_scene::LoadLevelList<game::LevelDataSlalom>(layouts);
}

}  // namespace

void BuildSlalomScene() {
  level_scene::LevelScene scene;
  scene.buildWorld = [] { slalom::BuildSlalomWorld(); };
  scene.sky = slalom::kSkyColor;
  scene.screens.modeTitleKey = "mode_slalom";
  scene.screens.modeIcon = ui_kit::icons_extra::kRandom;
  scene.screens.earningKey = "result_slalom_earning";
  scene.screens.failedMessageKey = "failed_slalom";
  scene.screens.failedHintKey = "failed_slalom_hint";
  scene.screens.clock = true;
  level_scene::BuildLevelScene<GameManagerSlalom>(
      scene, [](GameManagerSlalom& manager, const level_ui::LevelHud& hud) {
        manager.levelData = LoadSlalomLevels();
        manager.gameOver = hud.gameOver;
        manager.timeMin = hud.timeMin;
        manager.timeSec = hud.timeSec;
        manager.slalomScoreText = hud.parkingEarningText;
        manager.bonusScoreText = hud.bonusText;
        manager.totalEarningText = hud.totalText;
      });
}

}  // namespace content
