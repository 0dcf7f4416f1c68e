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

// The level spawner of the timed parking scene. When created it places the layout of timed
// entry `selectedLevel` (the number itself, not minus one) and then the owned car at the
// layout's start pose (its CarPosition, else (-93, 0, 99) turned 180 degrees), with a CarCrash
// that reports to the timed parking manager. It keeps the layout's FinishPosition markers, in
// hierarchy order, as the bays the manager visits, stands the finish marker on the first and
// moves it from one to the next. The entry's levelReward and levelTime become the spawner's.
//
// The level number: a scene entered with none chosen (below 1: the menu's card chooses no number
// for this mode, and a fresh start has none) plays level 1 and makes it the selected level, so
// that the next-level button and the unlock rule count from it; a number past the end of the list
// starts the list again (number modulo count), so that every number has a level.
//
// The timed parking manager and its GameUI reach it through `instance`, the level cameras through
// LevelSpawner::instance.
// Without a list, or with a car index outside playerCars, it logs and places nothing.
class InstantiateManager : public LevelSpawner {
 public:
  static inline engine::Ref<InstantiateManager> instance;

  // ---- scene ----
  std::shared_ptr<const PlayerCars> playerCars;
  std::shared_ptr<const LevelDataTimed> levelData;
  engine::Ref<engine::GameObject> finish;  // the finish marker
  std::int32_t levelReward = 0;            // money paid on finishing (the entry's, once placed)
  float levelTime = 0.0f;                  // time limit in seconds (the entry's, once placed)
  // (and, from LevelSpawner: camBack, camUp, camCar, the camera anchor points)

  // ---- set at start ----
  // (and, from LevelSpawner: currentCar, the player's car)
  engine::VehicleView viewConfig;                  // the car's camera view points
  std::int32_t levelBonus = 0;                     // the layout entry's bonus
  std::int32_t carIndex = 0;                       // the owned car index
  std::int32_t levelIndex = 0;                     // equal to selectedLevel
  std::int32_t entryIndex = 0;                     // the list entry played
  engine::Vector3 carPos{0.0f};                    // start pose
  engine::Quaternion carRot{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Ref<engine::GameObject> layout;          // the placed layout copy
  // The layout's FinishPosition markers (active ones, depth first), filled by CreateLevel.
  std::vector<engine::Ref<engine::Transform>> finishTransforms;

  // Places the layout, finds the start pose and the finish poses and stands the finish marker on
  // the first.
  void CreateLevel();
  // Places the owned car at the start pose (only after a layout was placed), with its CarCrash.
  void CreatePlayerCar();
  std::int32_t GetFinishCount() const;
  // Moves the finish marker to finish pose i: its world position, then its rotation. An index
  // outside the list is logged and changes nothing.
  void GoNextFinish(int i);

  void Awake() override;
};

}  // namespace game
