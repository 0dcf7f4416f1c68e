/*
 * Sets up the drift level scene on top of the shared level scene builder. The scene description
 * picks the texts and the optional parts of the screens, and the callback then connects the
 * manager to the widgets, some from the shared level screens and some from the drift display it
 * builds on the control canvas.
 */
#include "content/scenes/drift_scene.h"

#include <memory>

#include "content/drift/drift_arenas.h"
#include "content/drift/drift_hud.h"
#include "content/drift/drift_world.h"
#include "content/scenes/level_scene.h"
#include "content/ui_kit/icons_extra.h"
#include "game/levels/game_manager_drift.h"
#include "game/levels/layout_registry.h"
#include "game/levels/level_data.h"

namespace content {

namespace {

using game::GameManagerDrift;

// The arenas must be registered before the list is loaded, as the loader is given this registry to
// work with.
std::shared_ptr<const game::LevelDataDrift> LoadDriftLevels() {
  game::LayoutRegistry layouts;
  drift::RegisterDriftArenas(layouts);
  return level_scene::LoadLevelList<game::LevelDataDrift>(layouts);
}

}  // namespace

void BuildDriftScene() {
  level_scene::LevelScene scene;
  scene.buildWorld = [] { drift::BuildDriftWorld(); };
  scene.sky = drift::kSkyColor;
  scene.screens.modeTitleKey = "mode_drift";
  scene.screens.modeIcon = ui_kit::icons_extra::kFire;
  scene.screens.earningKey = "result_drift_score";
  // The earning row shows drift points here, not money; the callback below hands that row's text
  // to the manager as driftScoreText.
  scene.screens.earningIsMoney = false;
  scene.screens.comboKey = "result_drift_combo";
  scene.screens.failedMessageKey = "failed_drift";
  scene.screens.failedHintKey = "failed_drift_hint";
  scene.screens.failureRank = true;
  scene.screens.clock = true;
  level_scene::BuildLevelScene<GameManagerDrift>(scene, [](GameManagerDrift& manager, const level_ui::LevelHud& hud) {
    manager.levelData = LoadDriftLevels();
    manager.tryAgain = hud.gameOver;
    manager.skillLevelTextFail = hud.failureRankText;
    manager.timeMin = hud.timeMin;
    manager.timeSec = hud.timeSec;
    manager.driftScoreText = hud.parkingEarningText;
    manager.bonusScoreText = hud.bonusText;
    manager.comboScoreText = hud.comboText;
    manager.totalEarningText = hud.totalText;
    const drift::DriftHud display = drift::BuildDriftHud(hud.controlCanvas->transform());
    manager.targetScoreText = display.target;
    manager.totalDriftScoreText = display.total;
    manager.instantDriftScoreText = display.instant;
    manager.X_MultiplierText = display.multiplier;
    manager.driftLoseTimeSlider = display.breakSlider;
    manager.driftScoreEffect = display.effect;
  });
}

}  // namespace content
