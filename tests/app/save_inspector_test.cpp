#include "app/save_inspector.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <algorithm>

#include "engine/platform/files.h"

namespace {

const std::filesystem::path kRecords = std::filesystem::path(MARVEK_SOURCE_DIR) / "tests/data/records";

class SaveInspectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("marvek-inspector-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  int Run(std::vector<std::string> words) {
    out.str("");
    err.str("");
    return app::RunSaveCommand(words, dir, out, err);
  }
  std::filesystem::path dir;
  std::ostringstream out, err;
};

TEST_F(SaveInspectorTest, DecodesEveryKnownRecordToItsJson) {
  for (const char* name : {"gd", "cd-without-grills", "fc"}) {
    ASSERT_EQ(Run({"decode", (kRecords / name).string()}), 0) << err.str();
    auto expected = engine::files::ReadText(kRecords / (std::string(name) + ".json"));
    ASSERT_TRUE(expected);
    std::string json = *expected;
    while (!json.empty() && (json.back() == '\n' || json.back() == '\r')) json.pop_back();
    EXPECT_EQ(out.str(), json + "\n") << name;
  }
}

TEST_F(SaveInspectorTest, EncodeWritesARecordThatDecodesToTheCompactText) {
  std::ofstream(dir / "pretty.json") << "{\n  \"ownedCarIndex\": 0,\n  \"playerMoney\": 1500,\n  \"skillLevel\": 2\n}\n";
  ASSERT_EQ(Run({"encode", "gd", (dir / "pretty.json").string()}), 0) << err.str();
  ASSERT_EQ(Run({"decode", (dir / "gd").string()}), 0) << err.str();
  EXPECT_EQ(out.str(), "{\"ownedCarIndex\":0,\"playerMoney\":1500,\"skillLevel\":2}\n");
}

TEST_F(SaveInspectorTest, EncodesEachOfTheGamesRecordsAsTheGameStoresThem) {
  for (const char* name : {"gd", "cd-without-grills", "fc"}) {
    std::string id = std::string(name).substr(0, 2);
    ASSERT_EQ(Run({"encode", id, (kRecords / (std::string(name) + ".json")).string()}), 0) << err.str();
    ASSERT_EQ(Run({"decode", (dir / id).string()}), 0) << err.str();
    std::string json = *engine::files::ReadText(kRecords / (std::string(name) + ".json"));
    while (!json.empty() && (json.back() == '\n' || json.back() == '\r')) json.pop_back();
    EXPECT_EQ(out.str(), json + "\n") << name;
  }
}

// Only the game's own records, in shapes the game reads as given: anything else is refused
// with one line, and nothing is written.
TEST_F(SaveInspectorTest, RefusesWhatIsNoRecordOfTheGame) {
  struct Case {
    const char* id;
    std::string json;
    const char* says;
  };
  const Case cases[] = {
      {"preferences.json", "{}", "'preferences.json' is not a record identifier (use gd, cd or fc)"},
      {"gdx", "{}", "is not a record identifier"},
      {"gd", std::string(100000, '[') + std::string(100000, ']'), "nests deeper than a record does"},
      {"cd", "{\"carDatas\":" + std::string(20, '[') + std::string(20, ']') + "}", "nests deeper"},
      {"gd", "[1,2]", "a record is a JSON object"},
      {"gd", "{\"playerMoney\":true}", "is not a gd record"},
      {"gd", "{\"playerMoney\":5000000000}", "is not a gd record"},
      {"gd", "{\"money\":5}", "member 'money' is not one of the record's"},
      {"cd", "{\"carDatas\":5}", "is not a cd record"},
      {"cd", "{\"carDatas\":[{\"sp\":1,\"spoilerz\":[true]}]}", "member 'carDatas'[0].spoilerz is not one of"},
      {"fc", "{\"model\":0}", "member 'model' is read as \"_14\", not as given"},
      {"fc", "{\"fuelType\":\"diesel\"}", "is not a fc record"},
  };
  for (const Case& c : cases) {
    std::ofstream(dir / "record.json") << c.json;
    EXPECT_NE(Run({"encode", c.id, (dir / "record.json").string()}), 0) << c.json.substr(0, 80);
    const std::string message = err.str();
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_FALSE(std::filesystem::exists(dir / c.id)) << c.id;
  }
  EXPECT_NE(Run({"encode", "gd", dir.string()}), 0);
  EXPECT_NE(err.str().find("not a file"), std::string::npos) << err.str();
}

TEST_F(SaveInspectorTest, RefusesBadInputWithAMessage) {
  std::ofstream(dir / "bad.json") << "{not json";
  std::ofstream(dir / "garbage") << "this is no record";
  struct Case {
    std::vector<std::string> words;
    int code;
  };
  const Case cases[] = {
      {{"decode", (dir / "missing").string()}, 1},
      {{"decode", (dir / "garbage").string()}, 1},
      {{"encode", "gd", (dir / "bad.json").string()}, 1},
      {{"encode", "../escape", (dir / "bad.json").string()}, 2},
      {{"frobnicate"}, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.words), c.code) << c.words[0];
    EXPECT_FALSE(err.str().empty());
  }
  EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "escape"));
}

}  // namespace
