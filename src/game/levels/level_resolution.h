#pragma once

#include <cstdint>
#include <optional>

namespace game {

struct LevelData;
struct LevelDataSlalom;
struct LevelDataDrift;

// Which list entry a level number plays, and the numbers that apply on that pass of the list.
struct ResolvedLevel {
  std::int32_t levelIndex = 0;      // selectedLevel - 1
  std::int32_t realLevelIndex = 0;  // index of the list entry used
  std::int32_t pass = 0;            // times the list has been gone through (0 before it repeats;
                                    // parking: 1 on every repeat, no value depends on it)
  float totalTime = 0.0f;           // slalom: time limit; drift: seconds of play; parking: unused
  std::int32_t targetScore = 0;     // drift: score to reach; otherwise unused

  bool operator==(const ResolvedLevel&) const = default;
};

// The parking entry of a 0-based level index in a list of `count` entries. Within the list the
// index itself; past its end, the list repeats from entry 4 on, with the offset growing by 4 from
// index 56 on and then every (count - 4) levels. A negative index plays entry 0. Nothing when
// the list is too short for the rule (5 entries are needed).
std::optional<std::int32_t> ParkingEntryIndex(std::int32_t levelIndex, std::int32_t count);

// Slalom time limit on a pass of the list: the stored levelTime on pass 0, then shrinking by a
// third, a half and the whole of maxMargin (with one, one and two seconds given back).
float SlalomTimeLimit(float levelTime, float maxMargin, std::int32_t pass);

// Drift target on a pass: the stored target on pass 0; then a third and a half of the way to
// maxTargetScore, and maxTargetScore from pass 3 on, each cut down to a multiple of 100.
std::int32_t DriftTargetScore(std::int32_t targetScore, std::int32_t maxTargetScore, std::int32_t pass);

// The level a mode manager plays for `selectedLevel` (1-based). Nothing for an empty list (or
// a parking list too short for its repeat rule); a level number below 1 plays the first entry
// with its stored values.
std::optional<ResolvedLevel> ResolveParkingLevel(std::int32_t selectedLevel, const LevelData& data);
std::optional<ResolvedLevel> ResolveSlalomLevel(std::int32_t selectedLevel, const LevelDataSlalom& data);
std::optional<ResolvedLevel> ResolveDriftLevel(std::int32_t selectedLevel, const LevelDataDrift& data);

}  // namespace game
