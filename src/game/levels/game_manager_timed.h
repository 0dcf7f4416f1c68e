#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"
#include "game/levels/level_session.h"

namespace engine {
class Transform;
}

namespace game {

class InstantiateManager;
class GameUI;

// The timed parking level (scene 6). The level spawner (InstantiateManager) has placed the
// layout, the owned car and the finish marker on the first bay; the scene's GameUI holds the
// gear lever, the clock, the park ring, the hint arrow and the result panels. The player has
// `time` seconds to work through the layout's bays in order: in each the car must stand still
// (below 0.01 units per second) inside the bay's two trigger volumes and within its painted
// lines with the lever in park, while the park ring fills for pTime (2) seconds. The finish
// marker then moves on to the next bay, which cannot be completed within 1 s; after the last
// one the level pays the spawner's levelReward plus the layout's levelBonus and unlocks the next
// parking level number. A crash into an obstacle or the clock running out fails the level.
//
// Its inputs: the bay triggers report to it (only those of the bay being worked on count, see
// BayTriggerChanged), and CarCrash::OnCarCrash sets isCrashed. There is no continue offer in this
// game: isVideoAdReady stays false, so a failure always shows the failure panel; the continue
// prompt (GoOn) and RewardedVideoEnded are built and tested but nothing offers them.
class GameManager : public LevelMode<GameManager> {
 public:
  static constexpr float kParkedSpeed = 0.01f;     // units per second
  static constexpr float kParkSeconds = 2.0f;      // the park ring's fill time
  static constexpr float kNextBayBlock = 1.0f;     // seconds after a bay before the next can count
  static constexpr float kWarningSeconds = 10.0f;  // the clock pulses below this
  static constexpr float kContinueSeconds = 60.0f;  // the least a continued level gets
  // Delays of the success panel's three count-ups.
  static constexpr float kRewardDelay = 0.2f;
  static constexpr float kBonusDelay = 0.7f;
  static constexpr float kTotalDelay = 1.2f;
  // The level number whose finish always sets the parking counter to 51.
  static constexpr std::int32_t kCapLevel = 50;

  // ---- inputs ----
  bool isCrashed = false;         // the car touched an obstacle
  bool isFrontColliding = false;  // the car is in the current bay's front trigger volume
  bool isBackColliding = false;   // ... and in its back one
  // ---- running state ----
  bool isTimeOver = false;
  bool isVideoAdReady = false;  // a continue offer is available (never, in this game)
  bool isParked = false;        // a bay has just been completed: the next waits 1 s
  bool showTimeEnding = false;  // the clock's warning pulse has started
  engine::Ref<engine::Rigidbody> carRigidbody;
  float time = 0.0f;             // seconds left
  float pTime = kParkSeconds;    // seconds the park ring takes to fill
  std::int32_t currentFinishIndex = 0;  // the bay being worked on
  // (and, from LevelSession: updateControl, countVal, currentCar, layout, levelIndex)

  // The spawner must have placed a car; otherwise the level stays still.
  void Init() override;
  // The first frame: the running state from scratch, the sound setting, then InitPark.
  void Start() override;
  // One frame while the level runs: ShowLevelTime, GameOver, then (if the level still runs)
  // CheckFinish.
  void CheckLevel() override;

  // time = the spawner's levelTime.
  void InitPark();
  // The clock: time runs down and shows in whole seconds; below 10 s the warning pulse starts
  // once; at 0 the time is over.
  void ShowLevelTime();
  // After a crash or with the time over: the continue prompt (when an offer is ready) or the
  // failure panel.
  void GameOver();
  // Standing still in the current bay: the marker turns green, then the hint arrow (not in park)
  // or the park ring (in park).
  void CheckFinish();
  // One frame of the park ring; a full ring completes the bay.
  void ShowTimeFilling();
  // The clock's card pulses to half opacity and back, without end.
  void TimerAnim();
  // 1 s, then the next bay can be completed.
  engine::Coroutine Wait();
  // Only logs; nothing in this game shows an advertisement.
  void PressedYes();
  // Resumes a failed level with at least 60 s on the clock; the panels are left as they are.
  void RewardedVideoEnded();
  // Handler of CarCrash::OnCarCrash.
  void CarCrashed();

  // A bay trigger saw the player's car enter or leave (every collider on its own). Only the
  // triggers under the current bay's finish pose set the flags, so a bay already completed, or
  // one driven through on the way, counts for nothing.
  void BayTriggerChanged(const engine::Transform* trigger, bool front, bool inside);
  // The finish pose of the bay being worked on, or null.
  engine::Transform* CurrentBay() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void NextBay();
  void Finish();
  // The flags as the new current bay's triggers see the car now.
  void TakeBayFlags();
  bool WithinCurrentBayLines() const;
};

}  // namespace game
