#include "engine/platform/analytics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/files.h"
#include "engine/platform/scratch_directory.h"

using namespace engine;
using testing::HasSubstr;

namespace {

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Analytics::SetDirectory(scratch.Path());
    previousSink = Log::SetSink([this](LogLevel, std::string_view line) { logs.emplace_back(line); });
  }
  void TearDown() override {
    Log::SetSink(previousSink);
    Analytics::SetDirectory({});
    DataDirectory::Set({});
  }

  // The file's lines, without their line ends.
  static std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::istringstream in(files::ReadText(file).value_or(""));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  ScratchDirectory scratch;
  std::vector<std::string> logs;
  Log::Sink previousSink;
};

TEST_F(AnalyticsTest, AnEventIsOneJsonLineWithItsNameParametersAndUtcTime) {
  ASSERT_TRUE(Analytics::CustomEvent("skill level", {{"i", 3}}));

  const auto text = files::ReadText(scratch / "analytics.jsonl");
  ASSERT_TRUE(text);
  ASSERT_FALSE(text->empty());
  EXPECT_EQ(text->back(), '\n');
  const std::vector<std::string> lines = Lines(scratch / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], testing::MatchesRegex(R"(\{"event":"skill level","params":\{"i":3\},"time":"[^"]+"\})"));

  const auto json = nlohmann::json::parse(lines[0]);
  EXPECT_TRUE(json["params"]["i"].is_number_integer());
  const std::string time = json["time"];
  EXPECT_TRUE(std::regex_match(time, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)"))) << time;
}

TEST_F(AnalyticsTest, EventsAreAppendedInOrderAndKeepEveryValueKind) {
  ASSERT_TRUE(Analytics::CustomEvent("first"));
  ASSERT_TRUE(Analytics::CustomEvent(
      "second", {{"count", 7}, {"big", std::int64_t{1} << 40}, {"ratio", 0.25}, {"on", true}, {"who", "Ay\xC5\x9F" "e"}}));
  ASSERT_TRUE(Analytics::CustomEvent("third", {{"nan", std::numeric_limits<double>::quiet_NaN()}, {"bad", "a\xFF"}}));

  const std::vector<std::string> lines = Lines(scratch / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 3u);
  const auto first = nlohmann::json::parse(lines[0]);
  const auto second = nlohmann::json::parse(lines[1]);
  const auto third = nlohmann::json::parse(lines[2]);
  EXPECT_EQ(first["event"], "first");
  EXPECT_EQ(first["params"], nlohmann::json::object());
  EXPECT_EQ(second["event"], "second");
  EXPECT_EQ(second["params"]["count"], 7);
  EXPECT_EQ(second["params"]["big"], std::int64_t{1} << 40);
  EXPECT_EQ(second["params"]["ratio"], 0.25);
  EXPECT_EQ(second["params"]["on"], true);
  EXPECT_EQ(second["params"]["who"], "Ay\xC5\x9F" "e");
  // What JSON cannot hold is written in a form that still parses.
  EXPECT_TRUE(third["params"]["nan"].is_null());
  EXPECT_EQ(third["params"]["bad"], "a\xEF\xBF\xBD");
}

TEST_F(AnalyticsTest, WithoutADirectoryOfItsOwnTheFileGoesToTheDataDirectory) {
  Analytics::SetDirectory({});
  DataDirectory::Set(scratch / "data");
  EXPECT_EQ(Analytics::File(), scratch / "data" / "analytics.jsonl");
  ASSERT_TRUE(Analytics::CustomEvent("skill level", {{"i", 0}}));
  EXPECT_EQ(Lines(scratch / "data" / "analytics.jsonl").size(), 1u);
}

TEST_F(AnalyticsTest, FailuresAreLoggedAndReportedWithoutWriting) {
  EXPECT_FALSE(Analytics::CustomEvent("", {{"i", 1}}));
  EXPECT_FALSE(files::Exists(scratch / "analytics.jsonl"));

  // A plain file where the directory should be.
  ASSERT_TRUE(files::WriteAtomic(scratch / "blocked", "x"));
  Analytics::SetDirectory(scratch / "blocked");
  EXPECT_FALSE(Analytics::CustomEvent("skill level", {{"i", 1}}));
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_THAT(logs[0], HasSubstr("without a name"));
  EXPECT_THAT(logs[1], HasSubstr("blocked"));
}

}  // namespace
