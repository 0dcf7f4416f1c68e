#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/vehicle/vehicle_physics.h"

namespace game {

// The component that placed the player's car in a level scene, as the level cameras see it: the
// car and the anchor points the fixed cameras aim at. The timed parking's spawner
// (game/levels/instantiate_manager.h) is one; the cameras reach it through `instance` without
// knowing which kind of level placed the car.
class LevelSpawner : public engine::Component {
 public:
  static inline engine::Ref<LevelSpawner> instance;

  engine::Ref<engine::VehiclePhysics> currentCar;          // the player's car, once placed
  engine::Ref<engine::GameObject> camBack, camUp, camCar;  // camera anchor points (scene)

 protected:
  // Becomes the scene's spawner unless one is already set; a spawner's own singleton rule
  // removes a second copy.
  void ClaimSpawner() {
    if (!instance) instance = this;
  }
};

}  // namespace game
