#include "content/scenes/timed_parking_scene.h"

#include <memory>

#include "content/car/drivable_car.h"
#include "content/parking/parking_world.h"
#include "content/scenes/level_scene.h"
#include "content/theme/icons.h"
#include "content/timed_parking/finish_marker.h"
#include "content/timed_parking/timed_layouts.h"
#include "game/data/player_cars.h"
#include "game/levels/game_manager_timed.h"
#include "game/levels/game_ui.h"
#include "game/levels/instantiate_manager.h"
#include "game/levels/layout_registry.h"
#include "game/levels/level_data.h"

namespace content {

namespace {

using game::GameManager;

std::shared_ptr<const game::LevelDataTimed> LoadTimedLevels() {
  game::LayoutRegistry layouts;
  timed_parking::RegisterTimedLayouts(layouts, car::DefaultParkedCars());
  return level_scene::LoadLevelList<game::LevelDataTimed>(layouts);
}

// The lot, then the marker and the spawner, which wakes before the manager and places the level.
void BuildTimedWorld() {
  parking::BuildParkingWorld();
  engine::GameObject* finish = timed_parking::BuildFinishMarker();
  auto* spawner = engine::GameObject::Create("InstantiateManager")->AddComponent<game::InstantiateManager>();
  spawner->levelData = LoadTimedLevels();
  spawner->playerCars = std::make_shared<const game::PlayerCars>(game::PlayerCars{{car::DrivableCarPrefab()}});
  spawner->finish = finish;
}

void WireGameUI(game::GameUI& ui, const level_ui::LevelHud& hud) {
  ui.missionFailed = hud.gameOver;
  ui.completed = hud.completed;
  ui.pause = hud.pause;
  ui.goOn = hud.goOn;
  ui.controlCanvas = hud.controlCanvas;
  ui.background = hud.background;
  ui.pArrow = hud.parkHint;
  ui.pImgObject = hud.parkRing;
  ui.pImage = hud.parkRingFill;
  ui.timeText = hud.timeText;
  ui.timeImageRect = hud.timeCard;
  ui.completeMoney = hud.parkingEarningText;
  ui.completeBonus = hud.bonusText;
  ui.completeTotal = hud.totalText;
}

}  // namespace

void BuildTimedParkingScene() {
  level_scene::LevelScene scene;
  scene.buildWorld = BuildTimedWorld;
  scene.sky = parking::kSkyColor;
  scene.screens.modeTitleKey = "mode_timed_parking";
  scene.screens.modeIcon = theme::icons::kClock;
  scene.screens.earningKey = "result_timed_reward";
  scene.screens.failedMessageKey = "failed_timed";
  scene.screens.failedHintKey = "failed_timed_hint";
  scene.screens.gearLever = true;
  level_scene::BuildLevelScene<GameManager>(scene, [](GameManager&, const level_ui::LevelHud& hud) {
    if (hud.gameUI) WireGameUI(*hud.gameUI, hud);
  });
}

}  // namespace content
