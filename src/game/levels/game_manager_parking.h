#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "game/data/player_cars.h"
#include "game/levels/level_data.h"
#include "game/levels/level_session.h"
#include "game/progression/skill_data.h"

namespace game {

// The parking level (scene 1). When created it places the layout of the selected level and the
// player's car at the layout's start pose; each frame it checks for a crash into an obstacle
// and for the parked state: both bay triggers occupied and the car slower than 0.01 units per
// second, with no holding time. On success it shows the result panel, counts up the level
// money, a random bonus and their sum, pays the sum, unlocks the next level when the highest
// unlocked one was finished, runs the skill award and saves the progress.
//
// The scene builder sets the fields marked "scene" before the manager wakes (the manager is
// created inside the scene build, so its Awake runs after the builder has returned); Awake then
// places the level at once, before the first frame of any other component, so the controls and
// the camera find the car on their first frame.
class GameManagerParking : public LevelSession {
 public:
  static inline engine::Ref<GameManagerParking> instance;

  static constexpr float kParkedSpeed = 0.01f;  // units per second
  // Delays of the three count-up texts of the success panel.
  static constexpr float kEarningDelay = 0.4f;
  static constexpr float kBonusDelay = 0.9f;
  static constexpr float kTotalDelay = 1.4f;

  // ---- scene ----
  std::shared_ptr<const SkillData> skillData;    // the rank ladder
  std::shared_ptr<const LevelData> levelData;    // the parking layouts
  std::shared_ptr<const PlayerCars> playerCars;  // entry 0 is placed
  engine::Prefab skillPop;                       // the promotion pop-up (placed at the scene root)
  engine::Ref<engine::GameObject> gameOver;      // failure panel
  engine::Ref<engine::GameObject> completed;     // success panel
  engine::Ref<engine::ui::Text> parkingEarningText, bonusText, totalText;  // the success panel's amounts
  engine::Ref<engine::ui::Text> skillLevelText;  // rank name on the success panel
  // (and, from LevelSession: background, pause, settings, controlCanvas)

  // ---- level start ----
  std::int32_t levelIndex = 0;      // selectedLevel - 1
  std::int32_t realLevelIndex = 0;  // the list entry played
  engine::Vector3 carPos{0.0f};     // start pose
  engine::Quaternion carRot{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Ref<engine::GameObject> layout;       // the placed layout copy
  engine::Ref<engine::Rigidbody> carRigidbody;  // the car's body, whose speed the finish reads

  // ---- running state ----
  bool isCrashed = false;         // the car touched an obstacle
  bool isFrontColliding = false;  // the car is in the bay's front trigger volume
  bool isBackColliding = false;   // ... and in its back one

  // The level start sequence: resolves the selected level to a list entry (repeating the list
  // past its end), places its layout at the origin, finds the start pose (the layout's
  // CarPosition, else (0, 0, 4) unturned), places car 0 there and gives it a CarCrash. Data
  // that breaks the authoring limits (no list, too short a list, no car) is logged once and the
  // level stays still: no car, no checks.
  void Init();
  // Handler of CarCrash::OnCarCrash.
  void CarCrashed();
  // The per-frame checks while the level runs.
  void GameOver();
  void CheckFinish();
  // Whether the current rank is complete by the unlock counters.
  bool CheckIfNewSkill() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Finish();
  void PlaceCar();
};

}  // namespace game
