/*
 * Takes a drift level from its list entry to the result panel. Init resolves the level, places
 * layout, car and barriers, and adds the DriftManager, which from then on calls back with points,
 * multiplier and break indicator. Meanwhile CheckLevel counts totalTime down, and when it runs out
 * totalDriftScore decides between Completed, which works out and pays the reward, and TryAgain.
 * The clock, score and indicator fields are tested before use, so they may be null.
 */
#include "game/levels/game_manager_drift.h"

#include <cstddef>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/number_format.h"
#include "game/data/saturated.h"
#include "game/data/save_manager.h"
#include "game/data/utils_economy.h"
#include "game/levels/game_manager_slalom.h"
#include "game/levels/level_resolution.h"
#include "game/levels/level_start.h"
#include "game/levels/start_pose.h"
#include "game/progression/skill_award.h"

namespace game {

namespace {

constexpr std::string_view kMode = "drift";

}  // namespace

void GameManagerDrift::Init() {
  if (!levelData) {
    CannotStart(kMode, "there is no level list");
    return;
  }
  // A scene started on its own, without the menu's save manager, plays level 1.
  const auto level = ResolveDriftLevel(SelectedLevelNumber(1, kMode), *levelData);
  if (!level) {
    CannotStart(kMode, "the level list is empty");
    return;
  }
  // realLevelIndex picks the entry in the list, here and in Completed; levelIndex goes into the
  // reward's extra per level.
  levelIndex = level->levelIndex;
  realLevelIndex = level->realLevelIndex;
  targetScore = level->targetScore;

  const LevelsDrift& entry = levelData->levels[static_cast<std::size_t>(realLevelIndex)];
  const PlacedCar car = StartLevel(kMode, entry.levelPrefab, SlalomAndDriftFallbackPose());
  if (!car.root) return;

  const auto map = static_cast<std::size_t>(entry.barrierMapIndex);
  if (entry.barrierMapIndex < 0 || map >= levelData->barrierMaps.size()) {
    CannotStart(kMode, fmt::format("the level '{}' names barrier map {}, which does not exist", entry.levelName,
                                   entry.barrierMapIndex));
    return;
  }
  // The barriers stand where their template puts them.
  barriers = engine::Instantiate(levelData->barrierMaps[map]);

  totalTime = level->totalTime;
  if (targetScoreText) targetScoreText->text = std::to_string(targetScore);

  // On the object with the rigid body, which hears the car's collisions.
  engine::GameObject* holder = car.body ? car.body->gameObject() : car.root.get();
  driftManager = holder->AddComponent<DriftManager>();
  driftAddOn = holder->AddComponent<DriftAddOn>();
  // Set last, so a start that gives up at one of the returns above does not switch it on.
  updateControl = true;
}

void GameManagerDrift::Start() {
  totalDriftScore = 0;
  SetTotalDriftScoreText();
}

void GameManagerDrift::CheckLevel() { ShowTime(); }

void GameManagerDrift::ShowTime() {
  // The clock reads as the slalom's.
  const SlalomClock clock = SlalomClockFor(totalTime);
  if (timeMin) timeMin->text = engine::ToString(clock.minutes, "00");
  if (timeSec) timeSec->text = engine::ToString(clock.seconds, "00");

  // The texts show the time before this frame is taken off. With 0.01 s left and a 0.02 s frame,
  // totalTime falls to -0.01 and the score is judged in this same frame.
  totalTime -= engine::Time::deltaTime;
  if (totalTime > 0.0f) return;
  updateControl = false;
  engine::Log::Info("time is up: drift score {} of {}", totalDriftScore, targetScore);
  if (totalDriftScore < targetScore) {
    TryAgain();
  } else {
    Completed();
  }
}

void GameManagerDrift::Completed() {
  ShowCompleted();
  const std::int32_t levelBonus = levelData->levels[static_cast<std::size_t>(realLevelIndex)].levelBonus;
  // Computed once, before the lines are started, so the panel counts up to the same total that is
  // paid below.
  reward = DriftRewardFor(totalDriftScore, levelBonus, levelIndex, comboCount);
  TextCountAnim(driftScoreText, static_cast<float>(reward.score), kScoreDelay);
  TextCountAnim(bonusScoreText, static_cast<float>(reward.bonus), kBonusDelay);
  // Shows the step count and not its money: 4 steps read as 4 x 120.
  TextCountAnimWithText(comboScoreText, static_cast<float>(reward.comboCount), kComboDelay);
  TextCountAnim(totalEarningText, static_cast<float>(reward.total), kTotalDelay);
  PayFinishedLevel(Enums::LevelTypes::Drift, reward.total);
}

void GameManagerDrift::TryAgain() {
  ShowResult(tryAgain);
  if (const SaveManager* save = SaveManager::instance) Utils::GetSkillName(save->skillLevel, skillLevelTextFail);
}

// The leading :: names the free function; inside the class the plain name would find this member,
// which takes no argument.
bool GameManagerDrift::CheckIfNewSkill() const { return skillData && ::game::CheckIfNewSkill(*skillData); }

void GameManagerDrift::OnDriftPointEarned(std::int32_t realInstantScore, std::int32_t instantScore) {
  // Saturating, so a very high score stays at the top of its range instead of turning negative and
  // missing the target.
  totalDriftScore = SaturatedAdd(totalDriftScore, realInstantScore);
  SetTotalDriftScoreText();
  if (instantDriftScoreText) instantDriftScoreText->text = std::to_string(instantScore);
}

void GameManagerDrift::SetTotalDriftScoreText() {
  if (totalDriftScoreText) totalDriftScoreText->text = std::to_string(totalDriftScore);
}

void GameManagerDrift::Increase_X_MultiplierText(float multiplier, bool /*firstMultiplier*/) {
  if (X_MultiplierText) X_MultiplierText->text = "x" + engine::ToString(multiplier);
}

void GameManagerDrift::SetDriftLooseTimeRadial(float value) {
  if (!driftLoseTimeSlider) return;
  const double v = value;
  const double shown = driftLoseTimeSlider->value();
  // The smoothed value only creeps towards its target, so both ends are snapped. The slider is
  // written only if it is not already there: 0.96 with the slider at 0.9 sets 1, and 0.97 in the
  // next frame writes nothing.
  if (v > 0.95) {
    if (shown <= 0.98) driftLoseTimeSlider->setValue(1.0f);
  } else if (v < 0.05) {
    if (shown >= 0.02) driftLoseTimeSlider->setValue(0.0f);
  } else {
    driftLoseTimeSlider->setValue(value);
  }
}

void GameManagerDrift::TextCountAnimWithText(engine::ui::Text* txt, float max, float delay) {
  CountUp(txt, max, delay, [](std::int32_t value) { return fmt::format("{} x {}", value, DriftReward::kComboMoney); });
}

}  // namespace game
