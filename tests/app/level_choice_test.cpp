#include "app/level_choice.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/platform/record_store.h"
#include "engine/platform/scratch_directory.h"
#include "engine/runtime/headless_harness.h"
#include "game/data/const.h"
#include "game/data/record_json.h"
#include "game/data/save_manager.h"

namespace {

// A level scene started from the command line, with the player's records in a scratch folder.
class LevelChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override { game::SaveManager::SetStoreDirectory(scratch.Path()); }
  void TearDown() override { game::SaveManager::SetStoreDirectory({}); }

  void SaveProgress(int parking, int slalom, int drift) {
    game::GameData gd;
    gd.unlockedParking = parking;
    gd.unlockedSlalom = slalom;
    gd.unlockedDrift = drift;
    ASSERT_TRUE(engine::RecordStore(scratch.Path(), game::Const::ENCODE_PASSWORD).Save("gd", game::ToJson(gd)));
  }
  // The number of levels the mode's list holds, as authored.
  static int Count(const char* mode) {
    std::ifstream in(std::string(MARVEK_SOURCE_DIR) + "/assets/levels/" + mode + ".json");
    return static_cast<int>(nlohmann::json::parse(in)["levels"].size());
  }
  static int Selected() { return game::SaveManager::instance ? game::SaveManager::instance->selectedLevel : -1; }

  ScratchDirectory scratch;
  engine::HeadlessHarness harness;
};

TEST_F(LevelChoiceTest, PlaysTheHighestUnlockedLevelOfTheScenesMode) {
  SaveProgress(7, 2, 5);
  struct Case {
    int scene;
    int level;
  };
  for (const Case& c : {Case{1, 7}, Case{2, 2}, Case{3, 5}}) {
    EXPECT_EQ(app::ChooseStartLevel(c.scene, std::nullopt), "");
    EXPECT_EQ(Selected(), c.level) << "scene " << c.scene;
  }
}

TEST_F(LevelChoiceTest, AFirstStartPlaysLevelOne) {
  EXPECT_EQ(app::ChooseStartLevel(1, std::nullopt), "");
  EXPECT_EQ(Selected(), 1);
}

TEST_F(LevelChoiceTest, ALevelAskedForIsPlayedWhenTheModeHasIt) {
  SaveProgress(7, 1, 1);
  const int parking = Count("parking"), slalom = Count("slalom");
  ASSERT_GT(parking, 1);
  EXPECT_EQ(app::ChooseStartLevel(1, parking), "");
  EXPECT_EQ(Selected(), parking);
  const std::string p = std::to_string(parking), s = std::to_string(slalom);
  EXPECT_EQ(app::ChooseStartLevel(1, parking + 1),
            "--level " + std::to_string(parking + 1) + ": the parking mode has " + p + " levels (use 1 to " + p + ")");
  EXPECT_EQ(app::ChooseStartLevel(2, slalom + 1),
            "--level " + std::to_string(slalom + 1) + ": the slalom mode has " + s + " levels (use 1 to " + s + ")");
  EXPECT_NE(app::ChooseStartLevel(0, 1).find("--level needs a level scene"), std::string::npos);
}

TEST_F(LevelChoiceTest, OtherScenesAreLeftAlone) {
  EXPECT_EQ(app::ChooseStartLevel(0, std::nullopt), "");
  EXPECT_EQ(game::SaveManager::instance, nullptr);
}

}  // namespace
