/*
 * Adds up a drift level's payout: a bonus of 500 at level index 3 with score 6000 and 4 combo
 * steps pays 530 + 300 + 480 = 1310.
 */
#include "game/levels/drift_reward.h"

#include <algorithm>

#include "game/data/saturated.h"

namespace game {

DriftReward DriftRewardFor(std::int32_t score, std::int32_t levelBonus, std::int32_t levelIndex,
                           std::int32_t comboCount) {
  DriftReward r;
  r.score = score;
  r.comboCount = comboCount;
  // Multiplied in 64 bits before the clamp, so a huge level index ends at 1000 instead of
  // overflowing.
  const std::int64_t extra =
      std::clamp<std::int64_t>(static_cast<std::int64_t>(levelIndex) * DriftReward::kLevelStep, 0,
                               DriftReward::kMaxLevelExtra);
  r.bonus = SaturatedAdd(levelBonus, extra);
  r.scoreMoney = score > DriftReward::kHighScore ? score / 20 : score / 10;
  const std::int32_t withScore = SaturatedAdd(r.bonus, r.scoreMoney);
  r.total = SaturatedAdd(withScore, static_cast<std::int64_t>(comboCount) * DriftReward::kComboMoney);
  return r;
}

}  // namespace game
