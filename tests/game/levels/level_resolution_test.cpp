#include "game/levels/level_resolution.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/levels/level_data.h"

namespace game {
namespace {

constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();

TEST(ParkingEntryIndex, WalksTheListThenRepeatsFromEntryFourWithAGrowingOffset) {
  struct Case {
    std::int32_t selectedLevel;
    std::int32_t count;
    std::int32_t entry;
  };
  const Case cases[] = {
      // Within the list the level plays its own entry.
      {1, 30, 0}, {2, 30, 1}, {30, 30, 29},
      // Past the end: entries 4 to 29 over and over, the offset stepping by 4 at index 56, 82, ...
      {31, 30, 4}, {32, 30, 5}, {56, 30, 29}, {57, 30, 4}, {82, 30, 29}, {83, 30, 4}, {108, 30, 29}, {109, 30, 4},
      // Other counts place the steps elsewhere.
      {61, 60, 8}, {112, 60, 59}, {113, 60, 4}, {56, 60, 55}, {57, 60, 56},
      // The shortest list the rule allows: index 56 on cycles through entry 4 only.
      {5, 5, 4}, {6, 5, 4}, {7, 5, 0}, {56, 5, 4}, {57, 5, 4}, {58, 5, 4}, {1000, 5, 4},
      // Below level 1 the first entry plays.
      {0, 30, 0}, {-7, 30, 0},
  };
  for (const Case& c : cases) {
    auto entry = ParkingEntryIndex(c.selectedLevel - 1, c.count);
    ASSERT_TRUE(entry) << "level " << c.selectedLevel << " of " << c.count;
    EXPECT_EQ(*entry, c.entry) << "level " << c.selectedLevel << " of " << c.count;
  }
}

TEST(ParkingEntryIndex, StaysInsideTheListForEveryLevelNumber) {
  EXPECT_EQ(ParkingEntryIndex(kMinInt, 30), 0);
  for (std::int32_t count : {5, 6, 30, 31, 60, 1000}) {
    for (std::int32_t index : {55, 56, 57, 1 << 20, kMaxInt - 1, kMaxInt}) {
      auto entry = ParkingEntryIndex(index, count);
      ASSERT_TRUE(entry);
      EXPECT_GE(*entry, 0) << index << " of " << count;
      EXPECT_LT(*entry, count) << index << " of " << count;
    }
  }
}

TEST(ParkingEntryIndex, RefusesListsTooShortForTheRepeatRule) {
  for (std::int32_t count : {-1, 0, 1, 4}) {
    EXPECT_FALSE(ParkingEntryIndex(0, count)) << count;
    EXPECT_FALSE(ParkingEntryIndex(60, count)) << count;
  }
}

TEST(SlalomTimeLimit, ShrinksByAThirdAHalfAndTheWholeMargin) {
  struct Case {
    float levelTime, maxMargin;
    std::int32_t pass;
    float limit;
  };
  const Case cases[] = {
      {60, 15, 0, 60}, {60, 15, 1, 56}, {60, 15, 2, 53.5f}, {60, 15, 3, 47}, {60, 15, 9, 47},
      {45.5f, 9, 1, 43.5f}, {45.5f, 9, 2, 42}, {45.5f, 9, 3, 38.5f}, {30, 0, 1, 31}, {30, 0, 3, 32},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(SlalomTimeLimit(c.levelTime, c.maxMargin, c.pass), c.limit)
        << c.levelTime << " - " << c.maxMargin << " pass " << c.pass;
  }
}

TEST(DriftTargetScore, RisesTowardTheMaximumAndIsCutToHundredsOnlyOnRepeats) {
  struct Case {
    std::int32_t target, maxTarget, pass, score;
  };
  const Case cases[] = {
      {1000, 2000, 0, 1000}, {1000, 2000, 1, 1300}, {1000, 2000, 2, 1500}, {1000, 2000, 3, 2000},
      {1000, 2000, 12, 2000},
      {1050, 2000, 0, 1050},  // stored values are never cut
      {1050, 2500, 1, 1500}, {1050, 2500, 2, 1700}, {1050, 2550, 3, 2500},
      // A maximum below the target brings the target down (division truncates toward zero).
      {2000, 1000, 1, 1600}, {2000, 1001, 2, 1500},
      {0, kMaxInt, 3, kMaxInt - kMaxInt % 100}, {kMaxInt, 0, 1, 1431655700},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DriftTargetScore(c.target, c.maxTarget, c.pass), c.score)
        << c.target << " to " << c.maxTarget << " pass " << c.pass;
  }
}

engine::Prefab NoLayout() { return [](engine::Transform*) -> engine::GameObject* { return nullptr; }; }

TEST(ResolveLevel, SlalomEntriesRepeatWithShorterTimeLimits) {
  const LevelDataSlalom data{{{"a", 10, 60.0f, 15.0f, NoLayout()}, {"b", 20, 40.0f, 6.0f, NoLayout()}}};
  struct Case {
    std::int32_t selectedLevel, levelIndex, entry, pass;
    float totalTime;
  };
  const Case cases[] = {
      {1, 0, 0, 0, 60}, {2, 1, 1, 0, 40},  // the last entry keeps its stored time
      {3, 2, 0, 1, 56}, {4, 3, 1, 1, 39}, {5, 4, 0, 2, 53.5f}, {6, 5, 1, 2, 38},
      {7, 6, 0, 3, 47}, {8, 7, 1, 3, 36}, {101, 100, 0, 50, 47}, {0, -1, 0, 0, 60},
  };
  for (const Case& c : cases) {
    auto level = ResolveSlalomLevel(c.selectedLevel, data);
    ASSERT_TRUE(level) << c.selectedLevel;
    EXPECT_EQ(*level, (ResolvedLevel{c.levelIndex, c.entry, c.pass, level->totalTime, 0})) << c.selectedLevel;
    EXPECT_FLOAT_EQ(level->totalTime, c.totalTime) << c.selectedLevel;
  }
}

TEST(ResolveLevel, DriftEntriesRepeatWithHigherTargetsAndTheirOwnPlayTime) {
  const LevelDataDrift data{{NoLayout()},
                            {{"a", 0, 10, 1000, 2000, 60.0f, NoLayout()}, {"b", 0, 20, 1050, 2500, 75.0f, NoLayout()}}};
  struct Case {
    std::int32_t selectedLevel, levelIndex, entry, pass, targetScore;
    float totalTime;
  };
  const Case cases[] = {
      {1, 0, 0, 0, 1000, 60}, {2, 1, 1, 0, 1050, 75}, {3, 2, 0, 1, 1300, 60}, {4, 3, 1, 1, 1500, 75},
      {5, 4, 0, 2, 1500, 60}, {6, 5, 1, 2, 1700, 75}, {7, 6, 0, 3, 2000, 60}, {10, 9, 1, 4, 2500, 75},
      {0, -1, 0, 0, 1000, 60},
  };
  for (const Case& c : cases) {
    auto level = ResolveDriftLevel(c.selectedLevel, data);
    ASSERT_TRUE(level) << c.selectedLevel;
    EXPECT_EQ(*level, (ResolvedLevel{c.levelIndex, c.entry, c.pass, c.totalTime, c.targetScore})) << c.selectedLevel;
  }
}

TEST(ResolveLevel, ParkingUsesTheRepeatRuleAndRefusesUnusableLists) {
  LevelData parking;
  parking.levels.resize(30);
  EXPECT_EQ(ResolveParkingLevel(1, parking), (ResolvedLevel{0, 0, 0, 0.0f, 0}));
  EXPECT_EQ(ResolveParkingLevel(30, parking), (ResolvedLevel{29, 29, 0, 0.0f, 0}));
  EXPECT_EQ(ResolveParkingLevel(57, parking), (ResolvedLevel{56, 4, 1, 0.0f, 0}));
  parking.levels.resize(4);
  EXPECT_FALSE(ResolveParkingLevel(1, parking));
  EXPECT_FALSE(ResolveSlalomLevel(1, LevelDataSlalom{}));
  EXPECT_FALSE(ResolveDriftLevel(1, LevelDataDrift{}));
}

}  // namespace
}  // namespace game
