#include "game/levels/level_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "game/data/save_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::filesystem::path kAssets = std::filesystem::path(MARVEK_SOURCE_DIR) / "assets";

// A registry whose builders create nothing but note which name was built.
class Layouts {
 public:
  explicit Layouts(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      registry.Register(name, [this, name](engine::Transform*) -> engine::GameObject* {
        built.push_back(name);
        return nullptr;
      });
    }
  }
  Layouts(const Layouts&) = delete;
  Layouts& operator=(const Layouts&) = delete;

  // The name behind a resolved template.
  std::string NameOf(const engine::Prefab& prefab) {
    built.clear();
    if (prefab) prefab(nullptr);
    return built.empty() ? "<none>" : built.back();
  }

  LayoutRegistry registry;
  std::vector<std::string> built;
};

TEST(LevelLists, TheShippedListsLoadWithTheirLayoutsResolved) {
  std::vector<std::string> names;
  for (int level = 1; level <= 12; ++level) names.push_back(fmt::format("drift_{:02}", level));
  for (int map = 1; map <= 8; ++map) names.push_back(fmt::format("drift_barriers_{:02}", map));
  for (int level = 1; level <= 30; ++level) names.push_back(fmt::format("parking_{:02}", level));
  for (int level = 1; level <= 12; ++level) names.push_back(fmt::format("slalom_{:02}", level));
  Layouts layouts(names);

  auto parking = LevelData::Load(kAssets / LevelData::kAssetFile, layouts.registry);
  ASSERT_TRUE(parking);
  ASSERT_EQ(parking->levels.size(), 30u);
  EXPECT_EQ(parking->levels[0].levelName, "Level 1");
  EXPECT_EQ(parking->levels[0].levelBonus, 100);
  EXPECT_EQ(layouts.NameOf(parking->levels[0].levelPrefab), "parking_01");
  EXPECT_EQ(layouts.NameOf(parking->levels[29].levelPrefab), "parking_30");

  auto slalom = LevelDataSlalom::Load(kAssets / LevelDataSlalom::kAssetFile, layouts.registry);
  ASSERT_TRUE(slalom);
  ASSERT_EQ(slalom->levels.size(), 12u);
  EXPECT_EQ(slalom->levels[1].levelBonus, 200);
  EXPECT_FLOAT_EQ(slalom->levels[1].levelTime, 50.0f);
  EXPECT_FLOAT_EQ(slalom->levels[1].maxMargin, 14.0f);
  EXPECT_EQ(layouts.NameOf(slalom->levels[1].levelPrefab), "slalom_02");
  EXPECT_EQ(layouts.NameOf(slalom->levels[11].levelPrefab), "slalom_12");

  auto drift = LevelDataDrift::Load(kAssets / LevelDataDrift::kAssetFile, layouts.registry);
  ASSERT_TRUE(drift);
  ASSERT_EQ(drift->barrierMaps.size(), 8u);
  EXPECT_EQ(layouts.NameOf(drift->barrierMaps[1]), "drift_barriers_02");
  ASSERT_EQ(drift->levels.size(), 12u);
  const LevelsDrift& second = drift->levels[2];
  EXPECT_EQ(second.barrierMapIndex, 1);
  EXPECT_EQ(second.levelBonus, 300);
  EXPECT_GT(second.targetScore, 0);
  EXPECT_GT(second.maxTargetScore, second.targetScore);
  EXPECT_FLOAT_EQ(second.levelTime, 60.0f);
  EXPECT_EQ(layouts.NameOf(drift->levels[11].levelPrefab), "drift_12");
  EXPECT_EQ(layouts.NameOf(second.levelPrefab), "drift_03");
}

TEST(LevelLists, OptionalAndUnknownMembersAndEdgeValuesAreAccepted) {
  Layouts layouts({"a", "b"});
  auto slalom = LevelDataSlalom::Parse(
      R"({"levels": [{"levelBonus": 0, "levelTime": 0.5, "maxMargin": 2.25, "levelPrefab": "b", "note": 1}]})", "s",
      layouts.registry);
  ASSERT_TRUE(slalom);
  EXPECT_EQ(slalom->levels[0].levelName, "");
  EXPECT_FLOAT_EQ(slalom->levels[0].maxMargin, 2.25f);
  EXPECT_EQ(layouts.NameOf(slalom->levels[0].levelPrefab), "b");

  auto drift = LevelDataDrift::Parse(
      R"({"barrierMaps": ["a"], "levels": [{"barrierMapIndex": 0, "levelBonus": 2147483647, "targetScore": 0,
          "maxTargetScore": 0, "levelTime": 1, "levelPrefab": "a"}]})",
      "d", layouts.registry);
  ASSERT_TRUE(drift);
  EXPECT_EQ(drift->levels[0].levelBonus, 2147483647);
}

// A list text with `count` copies of `entry` and, when `at` is given, `fault` in its place.
std::string List(const std::string& head, int count, const std::string& entry, int at = -1,
                 const std::string& fault = {}) {
  std::string text = "{" + head + R"("levels": [)";
  for (int i = 0; i < count; ++i) text += (i > 0 ? "," : "") + (i == at ? fault : entry);
  return text + "]}";
}

struct FaultCase {
  std::string text;
  const char* message;
};

// Every case must be refused with exactly one error line naming the source and the fault.
template <class TList>
void ExpectRefused(const std::vector<FaultCase>& cases, const char* prefix) {
  Layouts layouts({"lot", "walls"});
  for (const FaultCase& c : cases) {
    LogCapture log;
    EXPECT_FALSE(TList::Parse(c.text, "list.json", layouts.registry)) << c.message;
    ASSERT_EQ(log.lines.size(), 1u) << c.message;
    EXPECT_THAT(log.lines[0], HasSubstr(std::string(prefix) + " level list list.json: ")) << c.message;
    EXPECT_THAT(log.lines[0], HasSubstr(c.message));
    EXPECT_THAT(log.lines[0], HasSubstr("the levels are not loaded")) << c.message;
  }
}

const std::string kParkingEntry = R"({"levelName": "x", "levelBonus": 5, "levelPrefab": "lot"})";

std::string Parking(int at, const std::string& fault) { return List("", 6, kParkingEntry, at, fault); }

TEST(LevelLists, AFaultyParkingListIsRefusedWithTheEntryNamed) {
  ExpectRefused<LevelData>(
      {
          {"not json", "the text is not a JSON object"},
          {"[]", "the text is not a JSON object"},
          {R"({"level": []})", "there is no \"levels\" array"},
          {R"({"levels": {}})", "there is no \"levels\" array"},
          {List("", 0, kParkingEntry), "\"levels\" holds 0 entries; at least 5 are needed"},
          {List("", 4, kParkingEntry), "\"levels\" holds 4 entries; at least 5 are needed"},
          {Parking(5, "3"), "entry 5 is not a JSON object"},
          {Parking(2, R"({"levelBonus": 5})"), "entry 2 has no \"levelPrefab\""},
          {Parking(2, R"({"levelPrefab": "lot"})"), "entry 2 has no \"levelBonus\""},
          {Parking(3, R"({"levelBonus": -1, "levelPrefab": "lot"})"),
           "entry 3 has \"levelBonus\" -1, outside 0 to 2147483647"},
          {Parking(3, R"({"levelBonus": 2147483648, "levelPrefab": "lot"})"),
           "entry 3 has \"levelBonus\" 2147483648, outside 0 to 2147483647"},
          {Parking(3, R"({"levelBonus": 18446744073709551615, "levelPrefab": "lot"})"),
           "entry 3 has \"levelBonus\" 18446744073709551615, outside"},
          {Parking(3, R"({"levelBonus": 1.5, "levelPrefab": "lot"})"),
           "entry 3 has a \"levelBonus\" that is not a whole number"},
          {Parking(0, R"({"levelName": 4, "levelBonus": 1, "levelPrefab": "lot"})"),
           "entry 0 has a \"levelName\" that is not text"},
          {Parking(1, R"({"levelBonus": 1, "levelPrefab": "garage"})"),
           "entry 1 names the template \"garage\", which is not registered"},
          {Parking(1, R"({"levelBonus": 1, "levelPrefab": 7})"), "entry 1 has a \"levelPrefab\" that is not text"},
          // Of several faults, the first in member order is named.
          {Parking(4, R"({"levelBonus": -2, "levelPrefab": "nowhere"})"), "entry 4 has \"levelBonus\" -2"},
      },
      "parking");
}

const std::string kSlalomEntry = R"({"levelBonus": 5, "levelTime": 30, "maxMargin": 5, "levelPrefab": "lot"})";

std::string Slalom(int at, const std::string& fault) { return List("", 2, kSlalomEntry, at, fault); }

TEST(LevelLists, AFaultySlalomListIsRefusedWithTheEntryNamed) {
  ExpectRefused<LevelDataSlalom>(
      {
          {List("", 0, kSlalomEntry), "\"levels\" holds 0 entries; at least 1 are needed"},
          {Slalom(1, R"({"levelBonus": 5, "maxMargin": 5, "levelPrefab": "lot"})"), "entry 1 has no \"levelTime\""},
          {Slalom(1, R"({"levelBonus": 5, "levelTime": 0, "maxMargin": 5, "levelPrefab": "lot"})"),
           "entry 1 has \"levelTime\" 0, which must be above 0"},
          {Slalom(1, R"({"levelBonus": 5, "levelTime": "30", "maxMargin": 5, "levelPrefab": "lot"})"),
           "entry 1 has a \"levelTime\" that is not a number"},
          {Slalom(0, R"({"levelBonus": 5, "levelTime": 30, "maxMargin": -0.5, "levelPrefab": "lot"})"),
           "entry 0 has \"maxMargin\" -0.5, which must be at least 0"},
          {Slalom(0, R"({"levelBonus": 5, "levelTime": 1e300, "maxMargin": 1, "levelPrefab": "lot"})"),
           "entry 0 has \"levelTime\" 1e+300, which must be above 0"},
          {Slalom(0, R"({"levelBonus": 5, "levelTime": 30, "maxMargin": 32, "levelPrefab": "lot"})"),
           "entry 0 has \"maxMargin\" 32 not below \"levelTime\" 30 + 2"},
          {Slalom(1, R"({"levelBonus": 5, "levelTime": 30, "maxMargin": 5, "levelPrefab": "ghost"})"),
           "entry 1 names the template \"ghost\", which is not registered"},
      },
      "slalom");
}

const std::string kDriftEntry =
    R"({"barrierMapIndex": 1, "levelBonus": 5, "targetScore": 100, "maxTargetScore": 900, "levelTime": 60,
        "levelPrefab": "lot"})";
const std::string kTwoMaps = R"("barrierMaps": ["walls", "walls"], )";

std::string Drift(int at, const std::string& fault) { return List(kTwoMaps, 2, kDriftEntry, at, fault); }

std::string DriftWithIndex(const std::string& index) {
  return Drift(1, R"({"barrierMapIndex": )" + index +
                      R"(, "levelBonus": 5, "targetScore": 1, "maxTargetScore": 9, "levelTime": 60, "levelPrefab": "lot"})");
}

TEST(LevelLists, AFaultyDriftListIsRefusedWithTheEntryOrBarrierMapNamed) {
  ExpectRefused<LevelDataDrift>(
      {
          {List("", 1, kDriftEntry), "there is no \"barrierMaps\" array"},
          {List(R"("barrierMaps": [], )", 1, kDriftEntry), "\"barrierMaps\" holds 0 entries; at least 1 are needed"},
          {List(R"("barrierMaps": ["walls", 3], )", 1, kDriftEntry), "barrier map 1 is a name that is not text"},
          {List(R"("barrierMaps": ["lot", "wall"], )", 1, kDriftEntry),
           "barrier map 1 names the template \"wall\", which is not registered"},
          {List(kTwoMaps, 0, kDriftEntry), "\"levels\" holds 0 entries; at least 1 are needed"},
          {DriftWithIndex("2"), "entry 1 has \"barrierMapIndex\" 2, but there are 2 barrier maps"},
          {DriftWithIndex("-1"), "entry 1 has \"barrierMapIndex\" -1, outside 0 to 2147483647"},
          {Drift(0, R"({"barrierMapIndex": 0, "levelBonus": 5, "targetScore": -100, "maxTargetScore": 9,
                       "levelTime": 60, "levelPrefab": "lot"})"),
           "entry 0 has \"targetScore\" -100, outside 0 to 2147483647"},
          {Drift(0, R"({"barrierMapIndex": 0, "levelBonus": 5, "targetScore": 100, "levelTime": 60,
                       "levelPrefab": "lot"})"),
           "entry 0 has no \"maxTargetScore\""},
          {Drift(1, R"({"barrierMapIndex": 0, "levelBonus": 5, "targetScore": 100, "maxTargetScore": 9,
                       "levelTime": -60, "levelPrefab": "lot"})"),
           "entry 1 has \"levelTime\" -60, which must be above 0"},
      },
      "drift");
}

const std::string kTimedEntry =
    R"({"levelName": "t", "levelBonus": 5, "levelReward": 400, "levelTime": 45.5, "levelPrefab": "lot"})";

std::string Timed(int at, const std::string& fault) { return List("", 2, kTimedEntry, at, fault); }

TEST(LevelLists, ATimedListReadsItsRewardAndTimeAndRefusesFaults) {
  Layouts layouts({"lot"});
  auto timed = LevelDataTimed::Parse(Timed(-1, ""), "t", layouts.registry);
  ASSERT_TRUE(timed);
  ASSERT_EQ(timed->levels.size(), 2u);
  EXPECT_EQ(timed->levels[1].levelReward, 400);
  EXPECT_FLOAT_EQ(timed->levels[1].levelTime, 45.5f);
  EXPECT_EQ(timed->levels[1].levelBonus, 5);
  EXPECT_EQ(layouts.NameOf(timed->levels[1].levelPrefab), "lot");
  ExpectRefused<LevelDataTimed>(
      {
          {List("", 0, kTimedEntry), "\"levels\" holds 0 entries; at least 1 are needed"},
          {Timed(1, R"({"levelBonus": 5, "levelTime": 30, "levelPrefab": "lot"})"), "entry 1 has no \"levelReward\""},
          {Timed(0, R"({"levelBonus": 5, "levelReward": -1, "levelTime": 30, "levelPrefab": "lot"})"),
           "entry 0 has \"levelReward\" -1, outside 0 to 2147483647"},
          {Timed(1, R"({"levelBonus": 5, "levelReward": 1, "levelTime": 0, "levelPrefab": "lot"})"),
           "entry 1 has \"levelTime\" 0, which must be above 0"},
          {Timed(1, R"({"levelBonus": 5, "levelReward": 1, "levelPrefab": "lot"})"), "entry 1 has no \"levelTime\""},
      },
      "timed parking");
}

TEST(LevelLists, AMissingFileIsRefusedWithItsPath) {
  Layouts layouts({});
  LogCapture log;
  EXPECT_FALSE(LevelData::Load("/nonexistent/parking.json", layouts.registry));
  EXPECT_FALSE(LevelDataDrift::Load("/nonexistent/drift.json", layouts.registry));
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("parking level list /nonexistent/parking.json: the file cannot be read"),
                                     HasSubstr("drift level list /nonexistent/drift.json: the file cannot be read")));
}

TEST(LayoutRegistry, FindsRegisteredBuildersAndIgnoresEmptyOnes) {
  Layouts layouts({"a"});
  layouts.registry.Register("b", engine::Prefab{});
  layouts.registry.Register("a", [&](engine::Transform*) -> engine::GameObject* {
    layouts.built.push_back("a again");
    return nullptr;
  });
  EXPECT_EQ(layouts.registry.Find("b"), nullptr);
  EXPECT_EQ(layouts.registry.Find("c"), nullptr);
  ASSERT_NE(layouts.registry.Find("a"), nullptr);
  EXPECT_EQ(layouts.NameOf(*layouts.registry.Find("a")), "a again");
}

}  // namespace
}  // namespace game
