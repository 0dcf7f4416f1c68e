#pragma once

#include <cstdint>

namespace game {

// What a finished drift level pays: the level's bonus plus 10 per level index (at most 1000
// more), money from the score (a tenth of it, or a twentieth above 5000 points) and 120 per
// multiplier step of the level's best drift.
struct DriftReward {
  static constexpr std::int32_t kComboMoney = 120;
  static constexpr std::int32_t kLevelStep = 10;
  static constexpr std::int32_t kMaxLevelExtra = 1000;
  static constexpr std::int32_t kHighScore = 5000;  // above it the score pays half as much

  std::int32_t score = 0;
  std::int32_t bonus = 0;
  std::int32_t scoreMoney = 0;
  std::int32_t comboCount = 0;
  std::int32_t total = 0;

  bool operator==(const DriftReward&) const = default;
};

DriftReward DriftRewardFor(std::int32_t score, std::int32_t levelBonus, std::int32_t levelIndex,
                           std::int32_t comboCount);

}  // namespace game
