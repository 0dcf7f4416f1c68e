#include "game/progression/skill_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/localization.h"
#include "game/data/save_fixture.h"
#include "game/progression/progression_fixture.h"
#include "game/progression/skill_award.h"

namespace game {
namespace {

using L = Enums::LevelTypes;

ModeCounters With(ModeCounters counters, L mode, int value) {
  if (mode == L::Parking) counters.parking = value;
  if (mode == L::Slalom) counters.slalom = value;
  if (mode == L::Drift) counters.drift = value;
  return counters;
}

// Counters that put each requirement of the skill `offset` away from its target.
ModeCounters Around(const Skill& skill, int offset1, int offset2) {
  return With(With({}, skill.levelType_1, skill.max_1 + offset1), skill.levelType_2, skill.max_2 + offset2);
}

TEST(RankRule, EachRankIsCompleteOnlyWhenBothCountersReachTheirTargets) {
  const auto ladder = ShippedLadder();
  struct Case {
    int offset1, offset2;
    bool complete;
  };
  const Case cases[] = {{-1, 0, false}, {0, -1, false}, {-1, -1, false}, {0, 0, true}, {5, 0, true}, {0, 9, true},
                        {40, 40, true}};
  for (int rank = 0; rank < SkillData::kRankCount; ++rank) {
    const Skill& skill = ladder->skillLevels[static_cast<std::size_t>(rank)];
    for (const Case& c : cases) {
      const auto award = ApplyRankRule(*ladder, rank, Around(skill, c.offset1, c.offset2));
      ASSERT_EQ(award.has_value(), c.complete) << "rank " << rank << " offsets " << c.offset1 << ", " << c.offset2;
      if (!award) continue;
      // The completed rank's reward is paid; only the last rank stays where it is.
      EXPECT_EQ(award->reward, skill.reward);
      EXPECT_EQ(award->rank, rank < 7 ? rank + 1 : 7);
      EXPECT_EQ(award->promoted, rank < 7);
    }
  }
}

TEST(RankRule, PromotionPaysTheCompletedRanksRewardNotTheNextOnes) {
  const auto ladder = ShippedLadder();
  EXPECT_FALSE(ApplyRankRule(*ladder, 0, {10, 4, 1}));
  const auto award = ApplyRankRule(*ladder, 0, {10, 5, 1});
  ASSERT_TRUE(award);
  EXPECT_EQ(award->rank, 1);
  EXPECT_EQ(award->reward, 1000);

  const auto top = ApplyRankRule(*ladder, 7, {150, 1, 150});
  ASSERT_TRUE(top);
  EXPECT_EQ(top->rank, 7);
  EXPECT_EQ(top->reward, 15000);
  EXPECT_FALSE(top->promoted);
}

TEST(RankRule, RanksOffTheLadderAndUnknownModesNeverComplete) {
  const auto ladder = ShippedLadder();
  LogCapture log;
  EXPECT_FALSE(ApplyRankRule(*ladder, 8, {1000, 1000, 1000}));
  EXPECT_FALSE(ApplyRankRule(*ladder, -1, {1000, 1000, 1000}));
  EXPECT_TRUE(log.Mentions("rank 8 is not on the ladder"));

  const Skill unknown{"", static_cast<L>(3), L::Parking, 1, 1, 0};
  EXPECT_FALSE(IsRankComplete(unknown, {1000, 1000, 1000}));
  EXPECT_EQ(ModeCounters({4, 5, 6}).Of(static_cast<L>(3)), 0);
  EXPECT_EQ(ModeCounters({4, 5, 6}).Of(static_cast<L>(-1)), 0);
}

TEST(RankProgress, EachRequirementGivesAtMostOneHalf) {
  const Skill skill{"", L::Parking, L::Slalom, 10, 5, 0};
  struct Case {
    ModeCounters counters;
    float progress;
  };
  const Case cases[] = {
      {{10, 4, 0}, 0.9f}, {{0, 0, 0}, 0.0f},  {{5, 5, 0}, 0.75f}, {{20, 0, 99}, 0.5f},
      {{10, 5, 0}, 1.0f}, {{99, 99, 0}, 1.0f}, {{1, 1, 0}, 0.15f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(RankProgress(skill, c.counters), c.progress, 1e-6f)
        << c.counters.parking << ", " << c.counters.slalom;
  }
  // A target below 1 cannot be divided by and counts as met.
  EXPECT_FLOAT_EQ(RankProgress({"", L::Drift, L::Drift, 0, 4, 0}, {0, 0, 2}), 0.75f);
}

TEST(SkillTexts, RequirementsShowTheCounterHeldAtTheTarget) {
  const std::pair<std::string, std::string> cases[] = {
      {RequirementText(4, 5), "4/5"},         {RequirementText(10, 10), "10/10"},
      {RequirementText(12, 10), "10/10"},     {RequirementText(0, 150), "0/150"},
      {RequirementText(1500, 2000), "1500/2000"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(SkillTexts, RankKeysAreTheRankNamesInLowerCase) {
  const char* keys[] = {"beginner", "amateur", "disciple", "rookie", "driftking", "f1racer", "pilot", "master"};
  for (int rank = 0; rank < 8; ++rank) EXPECT_EQ(RankNameKey(rank), keys[rank]);
  EXPECT_EQ(RankNameKey(-1), "");
  EXPECT_EQ(RankNameKey(8), "");
}

TEST(SkillTexts, EveryKeyTheRanksUseHasATextInBothLanguages) {
  engine::World::Get().Reset();
  engine::Localization* texts = engine::Localization::Instance();
  ASSERT_TRUE(texts->Load(std::filesystem::path(MARVEK_SOURCE_DIR) / "assets" / "texts"));
  std::vector<std::string> keys = {kNewSkillTitleKey, kLastSkillTitleKey};
  for (int rank = 0; rank < SkillData::kRankCount; ++rank) keys.push_back(RankNameKey(rank));
  for (const char* language : {"English", "Turkish"}) {
    for (const std::string& key : keys) EXPECT_TRUE(texts->Has(language, key)) << language << ": " << key;
  }
  engine::World::Get().Reset();
}

using SkillCounters = ProgressionFixture;

TEST_F(SkillCounters, ComeFromTheSaveManager) {
  {
    LogCapture log;
    const ModeCounters none = ModeCounters::Current();
    EXPECT_EQ(none.parking + none.slalom + none.drift, 0);
    EXPECT_TRUE(log.Mentions("there is no save manager"));
  }
  NewSave(0, 7, 8, 9);
  const ModeCounters counters = ModeCounters::Current();
  EXPECT_EQ(counters.Of(L::Parking), 7);
  EXPECT_EQ(counters.Of(L::Slalom), 8);
  EXPECT_EQ(counters.Of(L::Drift), 9);
}

}  // namespace
}  // namespace game
