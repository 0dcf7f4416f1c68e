#include "content/scenes/parking_scene.h"

#include <memory>

#include "content/car/drivable_car.h"
#include "content/parking/parking_layouts.h"
#include "content/parking/parking_world.h"
#include "content/scenes/level_scene.h"
#include "game/levels/game_manager_parking.h"
#include "game/levels/layout_registry.h"
#include "game/levels/level_data.h"

namespace content {

namespace {

using game::GameManagerParking;

std::shared_ptr<const game::LevelData> LoadParkingLevels() {
  game::LayoutRegistry layouts;
  parking::RegisterParkingLayouts(layouts, car::DefaultParkedCars());
  return level_scene::LoadLevelList<game::LevelData>(layouts);
}

}  // namespace

void BuildParkingScene() {
  level_scene::LevelScene scene;
  scene.buildWorld = [] { parking::BuildParkingWorld(); };
  scene.sky = parking::kSkyColor;  // the default screens are the parking ones
  scene.screens.guideBanner = true;  // follow the arrows to the bay
  scene.screens.bayHint = true;    // how far the car still has to go into the bay
  level_scene::BuildLevelScene<GameManagerParking>(
      scene, [](GameManagerParking& manager, const level_ui::LevelHud& hud) {
        manager.levelData = LoadParkingLevels();
        manager.gameOver = hud.gameOver;
        manager.parkingEarningText = hud.parkingEarningText;
        manager.bonusText = hud.bonusText;
        manager.totalText = hud.totalText;
      });
}

}  // namespace content
