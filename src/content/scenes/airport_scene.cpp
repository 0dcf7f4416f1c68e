/*
 * Describes the airport map (title, icon, sky and a world builder that returns the money pickup
 * positions) and leaves the assembly to the free-drive scene builder, run with the airport's
 * manager.
 */
#include "content/scenes/airport_scene.h"

#include "content/airport/airport_world.h"
#include "content/scenes/free_drive_scene.h"
#include "content/theme/icons.h"
#include "game/levels/game_manager_airport.h"

namespace content {

void BuildAirportScene() {
  free_drive_scene::FreeDriveScene map;
  map.titleKey = "mode_airport";
  map.icon = theme::icons::kPlane;
  map.buildWorld = [] { return airport::BuildAirportWorld().moneyPositions; };
  map.sky = airport::SkyColor();
  free_drive_scene::BuildFreeDriveScene<game::GameManagerAirport>(map);
}

}  // namespace content
