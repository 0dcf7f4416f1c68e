#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/vehicle/vehicle_physics.h"
#include "game/data/player_cars.h"
#include "game/driving/level_spawner.h"
#include "game/levels/level_data.h"

namespace game {

// The level spawner of the timed parking scene. When created it places the layout of parking
// entry `selectedLevel` (the number itself, not minus one, and no repeat of the list) and then
// the owned car at the layout's start pose (its CarPosition, else (-93, 0, 99) turned 180
// degrees). It keeps the layout's FinishPosition markers, in hierarchy order, as the bays the
// timed parking manager visits, and moves the finish marker from one to the next.
//
// The timed parking manager and its GameUI reach it through `instance`, the level cameras through
// LevelSpawner::instance.
// A level number outside the list, or a car index outside playerCars, is logged and places
// nothing.
class InstantiateManager : public LevelSpawner {
 public:
  static inline engine::Ref<InstantiateManager> instance;

  // ---- scene ----
  std::shared_ptr<const PlayerCars> playerCars;
  std::shared_ptr<const LevelData> levelData;
  engine::Ref<engine::GameObject> finish;  // the finish marker
  std::int32_t levelReward = 0;            // money paid on finishing
  float levelTime = 0.0f;                  // time limit in seconds
  // (and, from LevelSpawner: camBack, camUp, camCar, the camera anchor points)

  // ---- set at start ----
  // (and, from LevelSpawner: currentCar, the player's car)
  engine::VehicleView viewConfig;                  // the car's camera view points
  std::int32_t levelBonus = 0;                     // the layout entry's bonus
  std::int32_t carIndex = 0;                       // the owned car index
  std::int32_t levelIndex = 0;                     // equal to selectedLevel
  engine::Vector3 carPos{0.0f};                    // start pose
  engine::Quaternion carRot{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Ref<engine::GameObject> layout;          // the placed layout copy
  // The layout's FinishPosition markers (active ones, depth first), filled by CreateLevel.
  std::vector<engine::Ref<engine::Transform>> finishTransforms;

  // Places the layout and finds the start pose and the finish poses.
  void CreateLevel();
  // Places the owned car at the start pose (only after a layout was placed).
  void CreatePlayerCar();
  std::int32_t GetFinishCount() const;
  // Moves the finish marker to finish pose i: its world position, then its rotation. An index
  // outside the list is logged and changes nothing.
  void GoNextFinish(int i);

  void Awake() override;
};

}  // namespace game
