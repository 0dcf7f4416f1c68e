#include "game/levels/level_resolution.h"

#include <cstddef>
#include <limits>
#include <vector>

#include "game/levels/level_data.h"

namespace game {
namespace {

// Past the end of a parking list the offset grows by 4 every (count - 4) levels from this index.
constexpr std::int64_t kParkingSecondRepeat = 56;
constexpr std::int64_t kParkingRepeatStart = 4;

// levelIndex = selectedLevel - 1 without overflowing at the lowest 32-bit number.
std::int32_t IndexOf(std::int32_t selectedLevel) {
  return selectedLevel == std::numeric_limits<std::int32_t>::min() ? selectedLevel : selectedLevel - 1;
}

// A slalom or drift level: the list simply starts over past its end. Fills the indices and the
// pass and hands `apply` the entry used to set the pass's numbers.
template <class Entry, class Apply>
std::optional<ResolvedLevel> Cycled(std::int32_t selectedLevel, const std::vector<Entry>& entries, Apply apply) {
  if (entries.empty()) return std::nullopt;
  const auto count = static_cast<std::int64_t>(entries.size());
  ResolvedLevel level;
  level.levelIndex = IndexOf(selectedLevel);
  if (level.levelIndex >= 0) {
    level.realLevelIndex = static_cast<std::int32_t>(level.levelIndex % count);
    level.pass = static_cast<std::int32_t>(level.levelIndex / count);
  }
  apply(entries[static_cast<std::size_t>(level.realLevelIndex)], level);
  return level;
}

}  // namespace

std::optional<std::int32_t> ParkingEntryIndex(std::int32_t levelIndex, std::int32_t count) {
  if (count < LevelData::kMinimumCount) return std::nullopt;
  if (levelIndex < 0) return 0;
  if (levelIndex < count) return levelIndex;
  // 64-bit arithmetic: for very high level numbers the offset exceeds 32 bits before the modulo.
  const std::int64_t index = levelIndex;
  const std::int64_t repeats =
      index < kParkingSecondRepeat ? 0 : 1 + (index - kParkingSecondRepeat) / (count - kParkingRepeatStart);
  return static_cast<std::int32_t>((index + kParkingRepeatStart + 4 * repeats) % count);
}

float SlalomTimeLimit(float levelTime, float maxMargin, std::int32_t pass) {
  if (pass <= 0) return levelTime;
  if (pass == 1) return levelTime - maxMargin / 3.0f + 1.0f;
  if (pass == 2) return levelTime - maxMargin / 2.0f + 1.0f;
  return levelTime - maxMargin + 2.0f;
}

std::int32_t DriftTargetScore(std::int32_t targetScore, std::int32_t maxTargetScore, std::int32_t pass) {
  if (pass <= 0) return targetScore;
  // 64-bit so that any pair of 32-bit targets is safe; the result lies between the two.
  const std::int64_t t = targetScore;
  const std::int64_t m = maxTargetScore;
  const std::int64_t target = pass == 1 ? t + (m - t) / 3 : pass == 2 ? t + (m - t) / 2 : m;
  return static_cast<std::int32_t>(target - target % 100);
}

std::optional<ResolvedLevel> ResolveParkingLevel(std::int32_t selectedLevel, const LevelData& data) {
  const std::int32_t levelIndex = IndexOf(selectedLevel);
  auto entry = ParkingEntryIndex(levelIndex, static_cast<std::int32_t>(data.levels.size()));
  if (!entry) return std::nullopt;
  ResolvedLevel level;
  level.levelIndex = levelIndex;
  level.realLevelIndex = *entry;
  // No parking value depends on the pass; it only tells whether the list repeats.
  level.pass = levelIndex < static_cast<std::int32_t>(data.levels.size()) ? 0 : 1;
  return level;
}

std::optional<ResolvedLevel> ResolveSlalomLevel(std::int32_t selectedLevel, const LevelDataSlalom& data) {
  return Cycled(selectedLevel, data.levels, [](const LevelsSlalom& entry, ResolvedLevel& level) {
    level.totalTime = SlalomTimeLimit(entry.levelTime, entry.maxMargin, level.pass);
  });
}

std::optional<ResolvedLevel> ResolveDriftLevel(std::int32_t selectedLevel, const LevelDataDrift& data) {
  return Cycled(selectedLevel, data.levels, [](const LevelsDrift& entry, ResolvedLevel& level) {
    level.totalTime = entry.levelTime;
    level.targetScore = DriftTargetScore(entry.targetScore, entry.maxTargetScore, level.pass);
  });
}

}  // namespace game
