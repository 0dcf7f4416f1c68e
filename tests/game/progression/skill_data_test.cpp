#include "game/progression/skill_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game/data/save_fixture.h"

namespace game {
namespace {

using testing::HasSubstr;
using L = Enums::LevelTypes;

const std::filesystem::path kShipped = std::filesystem::path(MARVEK_SOURCE_DIR) / "assets" / SkillData::kAssetFile;

TEST(SkillLadder, TheShippedLadderHoldsTheEightRanksInOrder) {
  auto data = SkillData::Load(kShipped);
  ASSERT_TRUE(data);
  const std::vector<Skill> expected = {
      {"Beginner", L::Parking, L::Slalom, 10, 5, 1000},     {"Amateur", L::Parking, L::Drift, 20, 5, 2000},
      {"Disciple", L::Slalom, L::Drift, 15, 10, 3000},      {"Rookie", L::Parking, L::Slalom, 40, 25, 4000},
      {"DriftKing", L::Drift, L::Parking, 40, 55, 5000},    {"F1Racer", L::Slalom, L::Parking, 50, 75, 7500},
      {"Pilot", L::Parking, L::Drift, 100, 80, 10000},      {"Master", L::Parking, L::Drift, 150, 150, 15000},
  };
  EXPECT_EQ(data->skillLevels, expected);
  EXPECT_EQ(data->LastRank(), 7);
  // The top rank's row shows as passed at parking and drift 150, which must be its requirements.
  EXPECT_EQ(data->skillLevels[7].levelType_1, L::Parking);
  EXPECT_EQ(data->skillLevels[7].max_1, 150);
  EXPECT_EQ(data->skillLevels[7].levelType_2, L::Drift);
  EXPECT_EQ(data->skillLevels[7].max_2, 150);
}

// A ladder of `count` valid entries, with `entry` put in place of the entry at `at`.
std::string Ladder(int count, int at = -1, const std::string& entry = {}) {
  std::string text = R"({"skillLevels": [)";
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += ",";
    text += i == at ? entry
                    : R"({"rank": )" + std::to_string(i) +
                          R"(, "levelType_1": "Parking", "max_1": 3, "levelType_2": "Drift", "max_2": 2, "reward": 50})";
  }
  return text + "]}";
}

std::string LadderWith(int at, const std::string& entry) { return Ladder(SkillData::kRankCount, at, entry); }

TEST(SkillLadder, EntriesMayLeaveOutTheRankNameAndMayPayNothing) {
  auto data = SkillData::Parse(
      LadderWith(4, R"({"rank": 4, "levelType_1": "Slalom", "max_1": 1, "levelType_2": "Slalom", "max_2": 2147483647, "reward": 0, "note": "x"})"),
      "ladder");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->skillLevels[4], (Skill{"DriftKing", L::Slalom, L::Slalom, 1, 2147483647, 0}));
  EXPECT_EQ(data->skillLevels[0].skillName, "Beginner");
}

TEST(SkillLadder, AFaultyLadderIsRefusedWithTheSourceAndTheEntryNamed) {
  struct Case {
    std::string text;
    const char* message;
  };
  const std::string ok = R"("levelType_1": "Parking", "max_1": 3, "levelType_2": "Drift", "max_2": 2, "reward": 50)";
  const Case cases[] = {
      {"not json", "is not a JSON object"},
      {"[1, 2]", "is not a JSON object"},
      {R"({"levels": []})", "no \"skillLevels\" array"},
      {R"({"skillLevels": {}})", "no \"skillLevels\" array"},
      {Ladder(0), "there are 0 ranks; the ladder has 8"},
      {Ladder(7), "there are 7 ranks; the ladder has 8"},
      {Ladder(9), "there are 9 ranks; the ladder has 8"},
      {LadderWith(2, "7"), "entry 2 is not a JSON object"},
      {LadderWith(3, "{" + ok + "}"), "entry 3 has no \"rank\""},
      {LadderWith(3, R"({"rank": 4, )" + ok + "}"), "entry 3 has rank 4; the ranks must run from 0 in order"},
      {LadderWith(3, R"({"rank": "3", )" + ok + "}"), "entry 3 has a \"rank\" that is not a whole number"},
      {LadderWith(5, R"({"rank": 5, "skillName": 5, )" + ok + "}"), "entry 5 has a \"skillName\" that is not text"},
      {LadderWith(1, R"({"rank": 1, "levelType_1": "Race", "max_1": 3, "levelType_2": "Drift", "max_2": 2, "reward": 5})"),
       "entry 1 has \"levelType_1\" \"Race\", which is not Parking, Slalom or Drift"},
      {LadderWith(1, R"({"rank": 1, "levelType_1": 0, "max_1": 3, "levelType_2": "Drift", "max_2": 2, "reward": 5})"),
       "entry 1 has \"levelType_1\" 0, which is not"},
      {LadderWith(1, R"({"rank": 1, "levelType_1": "Parking", "max_1": 3, "max_2": 2, "reward": 5})"),
       "entry 1 has no \"levelType_2\""},
      {LadderWith(6, R"({"rank": 6, "levelType_1": "Parking", "max_1": 0, "levelType_2": "Drift", "max_2": 2, "reward": 5})"),
       "entry 6 has \"max_1\" 0, outside 1 to 2147483647"},
      {LadderWith(6, R"({"rank": 6, "levelType_1": "Parking", "max_1": 2.5, "levelType_2": "Drift", "max_2": 2, "reward": 5})"),
       "entry 6 has a \"max_1\" that is not a whole number"},
      {LadderWith(6, R"({"rank": 6, "levelType_1": "Parking", "max_1": 3, "levelType_2": "Drift", "max_2": 2147483648, "reward": 5})"),
       "entry 6 has \"max_2\" 2147483648, outside 1 to 2147483647"},
      {LadderWith(7, R"({"rank": 7, "levelType_1": "Parking", "max_1": 3, "levelType_2": "Drift", "max_2": 2, "reward": -1})"),
       "entry 7 has \"reward\" -1, outside 0 to 2147483647"},
      {LadderWith(7, R"({"rank": 7, "levelType_1": "Parking", "max_1": 3, "levelType_2": "Drift", "max_2": 2})"),
       "entry 7 has no \"reward\""},
      // Of several faults in one entry, the first in member order is named.
      {LadderWith(0, R"({"rank": 0, "levelType_1": "Parking", "max_1": -4, "levelType_2": "Boat", "reward": "x"})"),
       "entry 0 has \"max_1\" -4"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_FALSE(SkillData::Parse(c.text, "ladder.json")) << c.message;
    ASSERT_EQ(log.lines.size(), 1u) << c.message;
    EXPECT_THAT(log.lines[0], HasSubstr("skill ladder ladder.json: ")) << c.message;
    EXPECT_THAT(log.lines[0], HasSubstr(c.message));
  }
}

TEST(SkillLadder, AMissingFileIsRefusedWithItsPath) {
  LogCapture log;
  EXPECT_FALSE(SkillData::Load("/nonexistent/skill_ladder.json"));
  EXPECT_TRUE(log.Mentions("skill ladder /nonexistent/skill_ladder.json: the file cannot be read"));
}

TEST(SkillLadder, RanksAndIconsAreLookedUpSafely) {
  SkillData data = *SkillData::Load(kShipped);
  data.spriteParking = std::make_shared<engine::ui::Sprite>();
  data.spriteSlalom = std::make_shared<engine::ui::Sprite>();
  data.spriteDrift = std::make_shared<engine::ui::Sprite>();
  EXPECT_EQ(data.Rank(0), &data.skillLevels[0]);
  EXPECT_EQ(data.Rank(7), &data.skillLevels[7]);
  EXPECT_EQ(data.Rank(-1), nullptr);
  EXPECT_EQ(data.Rank(8), nullptr);
  EXPECT_EQ(data.SpriteOf(L::Parking), data.spriteParking);
  EXPECT_EQ(data.SpriteOf(L::Slalom), data.spriteSlalom);
  EXPECT_EQ(data.SpriteOf(L::Drift), data.spriteDrift);
  EXPECT_EQ(data.SpriteOf(static_cast<L>(3)), nullptr);
}

}  // namespace
}  // namespace game
