#include "content/scenes/level_scene.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "content/asset_paths.h"
#include "content/car/drivable_car.h"
#include "content/level_ui/skill_pop_template.h"
#include "content/scenes/level_scene_parts.h"
#include "content/scenes/save_manager_object.h"
#include "game/data/player_cars.h"
#include "game/levels/level_start.h"
#include "game/progression/skill_data.h"

namespace content::level_scene {
namespace {

std::shared_ptr<const game::SkillData> LoadSkillLadder() {
  auto ladder = game::SkillData::Load(AssetDirectory() / game::SkillData::kAssetFile);
  return ladder ? std::make_shared<const game::SkillData>(std::move(*ladder)) : nullptr;
}

// The panels' buttons act on whichever mode manager the scene holds when they are pressed.
level_ui::LevelActions SessionActions(std::function<game::LevelSession*()> current) {
  auto on = [current = std::move(current)](void (game::LevelSession::*handler)()) {
    return [current, handler] {
      if (game::LevelSession* session = current()) (session->*handler)();
    };
  };
  level_ui::LevelActions actions;
  actions.pause = on(&game::LevelSession::Pause);
  actions.continue_ = on(&game::LevelSession::Continue);
  actions.settings = on(&game::LevelSession::Settings);
  actions.settingsBack = on(&game::LevelSession::SettingsBack);
  actions.mainMenu = on(&game::LevelSession::MainMenu);
  actions.restart = on(&game::LevelSession::Restart);
  actions.nextLevel = on(&game::LevelSession::NextLevel);
  return actions;
}

}  // namespace

level_ui::LevelHud BuildLevelScreens(const LevelScene& scene, std::function<game::LevelSession*()> current) {
  EnsureSaveManager();
  if (scene.buildWorld) scene.buildWorld();

  level_ui::LevelHudOptions options = scene.screens;
  // A level started straight from the command line has no number chosen yet and plays level 1.
  options.levelNumber = scene.numberedLevels ? std::max(1, game::SelectedLevelNumber(1)) : 0;
  options.hornThroughControls = false;  // the lights-and-horn controller sounds it
  return level_ui::BuildLevelHud(options, SessionActions(std::move(current)));
}

void WireSession(game::LevelSession& session, const level_ui::LevelHud& hud) {
  session.skillData = LoadSkillLadder();
  session.playerCars = std::make_shared<const game::PlayerCars>(game::PlayerCars{{car::DrivableCarPrefab()}});
  session.skillPop = level_ui::SkillPopPrefab();
  session.background = hud.background;
  session.pause = hud.pause;
  session.settings = hud.settings;
  session.controlCanvas = hud.controlCanvas;
  session.completed = hud.completed;
  session.skillLevelText = hud.skillLevelText;
}

void BuildCameraAndControls(const LevelScene& scene, const level_ui::LevelHud& hud) {
  BuildChaseCamera(hud, scene.sky);
  BuildLightsAndHorn(hud);
}

}  // namespace content::level_scene
