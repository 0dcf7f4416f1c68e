/*
 * Runs a slalom attempt from placing the course to the result panel. Init resolves the selected
 * level to a list entry, places course and car, and counts the gates; after that CheckLevel runs
 * the clock down each frame. Passed gates come in through ShowNextSlalom and crashes through the
 * CarCrash event. isFinished settles which ending counts: once Completed has set it, GameOver does
 * nothing.
 */
#include "game/levels/game_manager_slalom.h"

#include <cmath>
#include <cstddef>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/platform/number_format.h"
#include "engine/tween/tween_shortcuts.h"
#include "game/levels/car_crash.h"
#include "game/levels/level_resolution.h"
#include "game/levels/level_start.h"
#include "game/levels/start_pose.h"
#include "game/progression/skill_award.h"

namespace game {

namespace {

constexpr std::string_view kMode = "slalom";
constexpr engine::Color kWarningColor{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

// Converts to whole milliseconds before cutting down to seconds, so 59.9996 s becomes 60000 ms and
// shows as 1:00, and 75.3 s becomes 75 whole seconds, shown as 1:15.
SlalomClock SlalomClockFor(float secondsLeft) {
  const double milliseconds = std::round(static_cast<double>(secondsLeft) * 1000.0);
  // The negated comparison also catches NaN, which compares false with everything and must not
  // reach the integer cast below.
  if (!(milliseconds > 0.0)) return {};
  const auto wholeSeconds = static_cast<std::int64_t>(milliseconds / 1000.0);
  return {static_cast<std::int32_t>(wholeSeconds / 60), static_cast<std::int32_t>(wholeSeconds % 60)};
}

void GameManagerSlalom::OnEnable() { CarCrash::OnCarCrash.Subscribe(this, &GameManagerSlalom::CarCrashed); }

void GameManagerSlalom::OnDisable() { CarCrash::OnCarCrash.Unsubscribe(this, &GameManagerSlalom::CarCrashed); }

void GameManagerSlalom::Init() {
  if (!levelData) {
    CannotStart(kMode, "there is no level list");
    return;
  }
  // A scene started on its own, without the menu's save manager, plays level 1.
  const auto level = ResolveSlalomLevel(SelectedLevelNumber(1, kMode), *levelData);
  if (!level) {
    CannotStart(kMode, "the level list is empty");
    return;
  }
  levelIndex = level->levelIndex;
  realLevelIndex = level->realLevelIndex;
  totalTime = level->totalTime;

  const LevelsSlalom& entry = levelData->levels[static_cast<std::size_t>(realLevelIndex)];
  const PlacedCar car = StartLevel(kMode, entry.levelPrefab, SlalomAndDriftFallbackPose());
  if (!car.root) return;

  slalomManager = layout ? layout->GetComponentInChildren<SlalomManager>(true) : nullptr;
  // The gates are what completes this level, so a course without any is refused here.
  if (!slalomManager || slalomManager->flags.empty()) {
    CannotStart(kMode, fmt::format("the course '{}' has no gates", entry.levelName));
    return;
  }
  totalFlags = static_cast<std::int32_t>(slalomManager->flags.size());
  updateControl = true;
  currentFlag = 0;
  isFinished = false;
  AttachCarCrash(car);
}

void GameManagerSlalom::CheckLevel() { ShowTime(); }

void GameManagerSlalom::ShowTime() {
  // The clock is read before this frame's time comes off, so the first frame shows the full
  // starting time.
  const SlalomClock clock = SlalomClockFor(totalTime);
  if (timeMin) timeMin->text = engine::ToString(clock.minutes, "00");
  if (timeSec) timeSec->text = engine::ToString(clock.seconds, "00");

  totalTime -= engine::Time::deltaTime;
  if (totalTime <= kWarningSeconds && doOnce) {
    doOnce = false;
    BlinkText();
  }
  if (totalTime <= 0.0f) {
    // Cleared before the panel shows, so a gate touched after the time has run out is ignored by
    // ShowNextSlalom.
    updateControl = false;
    GameOver();
  }
}

void GameManagerSlalom::BlinkText() {
  if (!timeSec) return;
  timeSec->color = kWarningColor;
  engine::Ref<engine::ui::Text> seconds = timeSec;
  const float scale = kWarningScale;
  // 20 pulses of 0.5 s last 10 s, the length of the warning. The even count also matters: a yoyo
  // ends back at its starting scale after it.
  engine::TweenLocalScale(timeSec->transform(), engine::Vector3(scale, scale, 1.0f), kWarningPulse)
      .SetLoops(kWarningPulses, engine::LoopType::Yoyo)
      .SetTarget(timeSec.get())
      .OnComplete([seconds] {
        // The callback holds its own reference to the text and tests it, so it does not reach
        // through the manager when the tween ends.
        if (seconds) seconds->color = engine::Color::White();
      });
}

void GameManagerSlalom::CarCrashed() {
  isCrashed = true;
  GameOver();
}

void GameManagerSlalom::GameOver() {
  if (isFinished) return;
  ShowResult(gameOver);
}

void GameManagerSlalom::ShowNextSlalom() {
  // Passes count only while the level runs. With 5 gates, the fifth pass raises currentFlag to 5
  // and completes the level.
  if (!updateControl || !slalomManager) return;
  slalomManager->NextObject();
  ++currentFlag;
  if (currentFlag >= totalFlags) Completed();
}

void GameManagerSlalom::Completed() {
  // Set before anything else, so that a crash or time-out from here on cannot bring up the failure
  // panel.
  isFinished = true;
  ShowCompleted();
  PayLevelMoneyAndBonus(Enums::LevelTypes::Slalom,
                        levelData->levels[static_cast<std::size_t>(realLevelIndex)].levelBonus,
                        {slalomScoreText, bonusScoreText, totalEarningText, kScoreDelay, kBonusDelay, kTotalDelay});
}

// The ::game:: prefix is needed because this method's name hides the free function it calls.
// Without skill data the answer is false.
bool GameManagerSlalom::CheckIfNewSkill() const { return skillData && ::game::CheckIfNewSkill(*skillData); }

}  // namespace game
