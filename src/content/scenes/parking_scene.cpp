#include "content/scenes/parking_scene.h"

#include <algorithm>
#include <memory>

#include "content/asset_paths.h"
#include "content/car/drivable_car.h"
#include "content/level_ui/level_hud.h"
#include "content/level_ui/skill_pop_template.h"
#include "content/parking/parking_layouts.h"
#include "content/parking/parking_world.h"
#include "content/scenes/level_scene_parts.h"
#include "engine/core/game_object.h"
#include "game/data/player_cars.h"
#include "game/data/save_manager.h"
#include "game/levels/game_manager_parking.h"
#include "game/levels/layout_registry.h"
#include "game/levels/level_data.h"
#include "game/progression/skill_data.h"

namespace content {

namespace {

using game::GameManagerParking;

std::shared_ptr<const game::LevelData> LoadParkingLevels() {
  game::LayoutRegistry layouts;
  parking::RegisterParkingLayouts(layouts, car::DefaultParkedCars());
  auto levels = game::LevelData::Load(AssetDirectory() / game::LevelData::kAssetFile, layouts);
  return levels ? std::make_shared<const game::LevelData>(std::move(*levels)) : nullptr;
}

std::shared_ptr<const game::SkillData> LoadSkillLadder() {
  auto ladder = game::SkillData::Load(AssetDirectory() / game::SkillData::kAssetFile);
  return ladder ? std::make_shared<const game::SkillData>(std::move(*ladder)) : nullptr;
}

// The panels' buttons act on whichever parking manager the scene holds when they are pressed.
level_ui::LevelActions ParkingActions() {
  auto on = [](void (GameManagerParking::*handler)()) {
    return [handler] {
      if (GameManagerParking* manager = GameManagerParking::instance.get()) (manager->*handler)();
    };
  };
  level_ui::LevelActions actions;
  actions.pause = on(&GameManagerParking::Pause);
  actions.continue_ = on(&GameManagerParking::Continue);
  actions.settings = on(&GameManagerParking::Settings);
  actions.settingsBack = on(&GameManagerParking::SettingsBack);
  actions.mainMenu = on(&GameManagerParking::MainMenu);
  actions.restart = on(&GameManagerParking::Restart);
  actions.nextLevel = on(&GameManagerParking::NextLevel);
  return actions;
}

}  // namespace

void BuildParkingScene() {
  level_scene::EnsureSaveManager();
  parking::BuildParkingWorld();

  level_ui::LevelHudOptions options;
  // A level started straight from the command line has no number chosen yet and plays level 1.
  options.levelNumber = std::max(1, game::SaveManager::instance ? game::SaveManager::instance->selectedLevel : 1);
  options.hornThroughControls = false;  // the lights-and-horn controller sounds it
  level_ui::LevelHud hud = level_ui::BuildLevelHud(options, ParkingActions());

  auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManagerParking>();
  manager->levelData = LoadParkingLevels();
  manager->skillData = LoadSkillLadder();
  manager->playerCars = std::make_shared<const game::PlayerCars>(game::PlayerCars{{car::DrivableCarPrefab()}});
  manager->skillPop = level_ui::SkillPopPrefab();
  manager->background = hud.background;
  manager->pause = hud.pause;
  manager->settings = hud.settings;
  manager->controlCanvas = hud.controlCanvas;
  manager->gameOver = hud.gameOver;
  manager->completed = hud.completed;
  manager->parkingEarningText = hud.parkingEarningText;
  manager->bonusText = hud.bonusText;
  manager->totalText = hud.totalText;
  manager->skillLevelText = hud.skillLevelText;

  level_scene::BuildChaseCamera(hud, parking::kSkyColor);
  level_scene::BuildLightsAndHorn(hud);
}

}  // namespace content
