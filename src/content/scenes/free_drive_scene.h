#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/free_drive/money_pickup.h"
#include "content/scenes/level_scene.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

// The scene of a free-drive map (the airport, the city): the level scene of its manager without
// level numbers, the map's world, the floating money text over the driving controls, and the
// manager given the map's money markers and the pickup.
namespace content::free_drive_scene {

struct FreeDriveScene {
  std::string titleKey;  // the map's name on the pause panel
  char32_t icon = 0;
  // Builds the map and returns the parent of its MoneyPos markers (null: no pickups).
  std::function<engine::GameObject*()> buildWorld;
  engine::Color sky{0.0f, 0.0f, 0.0f, 1.0f};
};

// The floating "+1,000" shown at each pickup: hidden, in the middle of the driving controls.
engine::ui::Text* BuildMoneyText(const level_ui::LevelHud& hud);

// Builds the scene run by `Map` (a game::FreeDriveMap). Returns the manager.
template <class Map>
Map* BuildFreeDriveScene(const FreeDriveScene& map) {
  auto markers = std::make_shared<engine::Ref<engine::GameObject>>();
  level_scene::LevelScene scene;
  scene.buildWorld = [build = map.buildWorld, markers] {
    if (build) *markers = build();
  };
  scene.sky = map.sky;
  scene.numberedLevels = false;
  scene.screens.modeTitleKey = map.titleKey;
  scene.screens.modeIcon = map.icon;
  scene.screens.hasNextLevel = false;
  return level_scene::BuildLevelScene<Map>(scene, [markers](Map& manager, const level_ui::LevelHud& hud) {
    manager.moneyAnim = BuildMoneyText(hud);
    manager.moneyPos = *markers;
    manager.money = free_drive::MoneyPickupPrefab();
  });
}

}  // namespace content::free_drive_scene
