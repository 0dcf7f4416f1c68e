#include "content/scenes/scene_registry.h"

#include "content/menu/menu_scene.h"
#include "content/menu/scene_config.h"
#include "content/scenes/airport_scene.h"
#include "content/scenes/city_scene.h"
#include "content/scenes/drift_scene.h"
#include "content/scenes/parking_scene.h"
#include "content/scenes/slalom_scene.h"
#include "content/scenes/timed_parking_scene.h"
#include "engine/core/game_object.h"  // scene.h needs it for its inline constructor
#include "engine/core/scene.h"
#include "game/data/scene_numbers.h"

namespace content {

void RegisterScenes() {
  using game::SceneNumbers;
  const SceneConfig scenes = SceneConfig::Configured();
  engine::SceneManager::Register(SceneNumbers::kMenu, "Menu", menu::BuildMenuScene);
  engine::SceneManager::Register(SceneNumbers::kParking, "Parking", BuildParkingScene);
  engine::SceneManager::Register(SceneNumbers::kSlalom, "Slalom", BuildSlalomScene);
  engine::SceneManager::Register(SceneNumbers::kDrift, "Drift", BuildDriftScene);
  engine::SceneManager::Register(scenes.airport, "Airport", BuildAirportScene);
  engine::SceneManager::Register(scenes.city, "City", BuildCityScene);
  engine::SceneManager::Register(scenes.timedParking, "TimedParking", BuildTimedParkingScene);
}

}  // namespace content
