#include "app/save_inspector.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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
