/*
 * Checks that reading a level list file gives one bonus for each entry of its levels, with 0 where
 * the amount is missing or unusable, and an empty list when the file is absent, is not JSON or has
 * no levels. One test writes small files into a scratch directory, the other reads the game's own
 * lists.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "content/asset_paths.h"
#include "content/menu/level_list_bonuses.h"
#include "engine/platform/scratch_directory.h"
#include "game/levels/level_data.h"

namespace content::menu {
namespace {

TEST(LevelListBonusesTest, ReadsEachEntrysMoneyAndNothingFromABrokenFile) {
  ScratchDirectory scratch;
  struct Case {
    const char* name;
    const char* text;  // null: no file
    std::vector<std::int32_t> bonuses;
  } const cases[] = {
      {"entries", R"({"levels": [{"levelBonus": 100}, {"levelBonus": 2147483647}, {"levelPrefab": "x"}]})",
       {100, 2147483647, 0}},
      {"out of range and not whole", R"({"levels": [{"levelBonus": -5}, {"levelBonus": 2147483648}, {"levelBonus": 1.5}]})",
       {0, 0, 0}},
      {"no levels", R"({"barrierMaps": []})", {}},
      {"not JSON", "levels: 3", {}},
      {"no file", nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = scratch / (std::string(c.name) + ".json");
    // The unnamed stream is destroyed at the end of the statement, which closes the file, so its
    // text is on disk before it is read back. A null text leaves the file missing on purpose.
    if (c.text) std::ofstream(file) << c.text;
    // The limit is that of a 32-bit signed integer: 2147483647 is kept, while 2147483648, one
    // more, becomes 0, as do -5 and 1.5. A bad entry keeps its place, so later bonuses still match
    // their levels.
    EXPECT_EQ(LevelListBonuses(file), c.bonuses);
  }
}

TEST(LevelListBonusesTest, TheGamesListsGiveTheirCounts) {
  // This count is exact, so adding or removing a level here means changing the number; the other
  // two lists need only one entry.
  EXPECT_EQ(LevelListBonuses(AssetDirectory() / game::LevelData::kAssetFile).size(), 30u);
  EXPECT_GE(LevelListBonuses(AssetDirectory() / game::LevelDataSlalom::kAssetFile).size(), 1u);
  EXPECT_GE(LevelListBonuses(AssetDirectory() / game::LevelDataDrift::kAssetFile).size(), 1u);
}

}  // namespace
}  // namespace content::menu
