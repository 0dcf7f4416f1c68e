#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/levels/level_data.h"
#include "game/levels/level_session.h"
#include "game/levels/slalom_manager.h"

namespace game {

// The minutes and seconds a slalom clock shows for `secondsLeft`: the time is rounded to the
// nearest millisecond first, so 9.9996 s shows as 10 seconds; a time below zero shows as 0.
struct SlalomClock {
  std::int32_t minutes = 0;
  std::int32_t seconds = 0;  // whole seconds within the minute
};
SlalomClock SlalomClockFor(float secondsLeft);

// The slalom level (scene 2): a run through the layout's gates against the clock. Only the next
// gate shows; passing the last one finishes the level, running out of time or touching an
// obstacle fails it. A finished level stays finished: a later crash or time-out shows nothing.
//
// The scene builder sets the fields marked "scene" before the manager wakes; Init then places
// the layout and the car before the first frame of any other component.
class GameManagerSlalom : public LevelMode<GameManagerSlalom> {
 public:
  static constexpr float kWarningSeconds = 10.0f;  // the seconds turn red and pulse from here
  static constexpr float kWarningScale = 1.1f;
  static constexpr float kWarningPulse = 0.5f;     // seconds of one grow or shrink
  static constexpr int kWarningPulses = 20;
  // Delays of the three count-up texts of the success panel.
  static constexpr float kScoreDelay = 0.3f;
  static constexpr float kBonusDelay = 0.6f;
  static constexpr float kTotalDelay = 0.9f;

  // ---- scene ----
  std::shared_ptr<const LevelDataSlalom> levelData;  // the slalom courses
  engine::Ref<engine::GameObject> gameOver;          // failure panel
  engine::Ref<engine::ui::Text> timeMin, timeSec;    // the clock
  engine::Ref<engine::ui::Text> slalomScoreText, bonusScoreText, totalEarningText;  // success amounts

  // ---- level start ----
  float totalTime = 30.0f;  // seconds left
  std::int32_t totalFlags = 0;
  engine::Ref<SlalomManager> slalomManager;

  // ---- running state ----
  bool isCrashed = false;
  bool isFinished = false;   // the last gate has been passed
  std::int32_t currentFlag = 0;  // gates passed
  bool doOnce = true;        // the ten-second warning has not started yet

  // The level start sequence: the selected level's course (repeating the list past its end, with
  // a shorter clock on each repeat), the car at its start pose with a CarCrash, the gates.
  void Init() override;
  // Each frame while the level runs: the clock.
  void CheckLevel() override;

  // Shows the time left, then counts this frame off it: the warning from ten seconds, the
  // failure at zero.
  void ShowTime();
  // The ten-second warning: the seconds turn red and pulse, then turn white again.
  void BlinkText();
  // Handler of CarCrash::OnCarCrash: fails the level at once.
  void CarCrashed();
  // The failure panel, unless the course was finished.
  void GameOver();
  // A gate was passed: the next one shows, and after the last the level is complete.
  void ShowNextSlalom();
  // The success panel with its three counted-up amounts, the payment, unlock, award and save.
  void Completed();
  // Whether the current rank is complete by the unlock counters.
  bool CheckIfNewSkill() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
