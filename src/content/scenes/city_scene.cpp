/*
 * Fills in the city's title, icon, sky colour and world builder, whose result is the money pickup
 * positions, and has the shared free-drive builder assemble the scene around GameManagerFree.
 */
#include "content/scenes/city_scene.h"

#include "content/city/city_world.h"
#include "content/scenes/free_drive_scene.h"
#include "content/theme/icons.h"
#include "game/levels/game_manager_free.h"

namespace content {

void BuildCityScene() {
  free_drive_scene::FreeDriveScene map;
  map.titleKey = "mode_city";
  map.icon = theme::icons::kBuilding;
  map.buildWorld = [] { return city::BuildCityWorld().moneyPos; };
  map.sky = city::kSkyColor;
  free_drive_scene::BuildFreeDriveScene<game::GameManagerFree>(map);
}

}  // namespace content
