#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "game/levels/level_data.h"
#include "game/levels/level_session.h"

namespace game {

// The parking level (scene 1). When created it places the layout of the selected level and the
// player's car at the layout's start pose; each frame it checks for a crash into an obstacle
// and for the parked state: both bay triggers occupied, the car within the bay's painted lines
// (BayOutline) and slower than 0.01 units per second, with no holding time. On success it shows
// the result panel, counts up the level money, a random bonus and their sum, pays the sum,
// unlocks the next level when the highest unlocked one was finished, runs the skill award and
// saves the progress.
//
// The scene builder sets the fields marked "scene" before the manager wakes (the manager is
// created inside the scene build, so its Awake runs after the builder has returned); Awake then
// places the level at once, before the first frame of any other component, so the controls and
// the camera find the car on their first frame.
class GameManagerParking : public LevelMode<GameManagerParking> {
 public:
  static constexpr float kParkedSpeed = 0.01f;  // units per second
  // Delays of the three count-up texts of the success panel.
  static constexpr float kEarningDelay = 0.4f;
  static constexpr float kBonusDelay = 0.9f;
  static constexpr float kTotalDelay = 1.4f;

  // ---- scene ----
  std::shared_ptr<const LevelData> levelData;  // the parking layouts
  engine::Ref<engine::GameObject> gameOver;    // failure panel
  engine::Ref<engine::ui::Text> parkingEarningText, bonusText, totalText;  // the success panel's amounts
  // (and, from LevelSession: background, pause, settings, controlCanvas, completed,
  // skillLevelText, skillData, playerCars, skillPop)

  // ---- level start ----
  engine::Ref<engine::Rigidbody> carRigidbody;  // the car's body, whose speed the finish reads
  // (and, from LevelSession: currentCar, levelIndex, realLevelIndex, carPos, carRot, layout)

  // ---- running state ----
  bool isCrashed = false;         // the car touched an obstacle
  bool isFrontColliding = false;  // the car is in the bay's front trigger volume
  bool isBackColliding = false;   // ... and in its back one

  // The level start sequence: resolves the selected level to a list entry (repeating the list
  // past its end), places its layout at the origin, finds the start pose (the layout's
  // CarPosition, else (0, 0, 4) unturned), places car 0 there and gives it a CarCrash. Data
  // that breaks the authoring limits (no list, too short a list, no car) is logged once and the
  // level stays still: no car, no checks.
  void Init() override;
  // Each frame while the level runs: GameOver, then CheckFinish.
  void CheckLevel() override;
  // Handler of CarCrash::OnCarCrash.
  void CarCrashed();
  // The per-frame checks while the level runs.
  void GameOver();
  void CheckFinish();
  // Whether the current rank is complete by the unlock counters.
  bool CheckIfNewSkill() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Finish();
};

}  // namespace game
