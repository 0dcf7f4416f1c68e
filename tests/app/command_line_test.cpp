#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, ReadsEveryOptionItKnows) {
  auto result = app::ParseCommandLine({"--headless", "--frames", "90", "--scene", "1", "--seed", "7",
                                       "--window", "800x600", "--frame-time", "0.02", "--data-dir", "/tmp/d"});
  ASSERT_TRUE(result.options) << result.error;
  const app::Options& o = *result.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 90);
  EXPECT_EQ(o.scene, 1);
  ASSERT_TRUE(o.seed);
  EXPECT_EQ(*o.seed, 7u);
  EXPECT_EQ(o.windowWidth, 800);
  EXPECT_EQ(o.windowHeight, 600);
  EXPECT_FLOAT_EQ(o.frameTime, 0.02f);
  EXPECT_EQ(o.dataDir, "/tmp/d");
}

TEST(CommandLine, ReadsTheLevelAndDrawingOptions) {
  auto result = app::ParseCommandLine({"--headless", "--scene", "1", "--level", "12", "--draw", "--seed", "4294967295"});
  ASSERT_TRUE(result.options) << result.error;
  EXPECT_EQ(result.options->level, 12);
  EXPECT_TRUE(result.options->draw);
  EXPECT_EQ(result.options->seed, 4294967295u);
  EXPECT_FALSE(app::ParseCommandLine({"--scene", "1"}).options->level);
}

TEST(CommandLine, TheUsageTextListsEveryOption) {
  std::string usage = app::UsageText();
  for (const char* option : {"--headless", "--frames N", "--frame-time SECONDS", "--scene N", "--level N", "--window WxH",
                             "--fullscreen", "--data-dir DIR", "--screenshot FILE", "--script FILE", "--draw",
                             "--seed N", "--verbose", "--help"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

TEST(CommandLine, WithoutASeedTheDrawsStayRandom) {
  auto result = app::ParseCommandLine({"--headless"});
  ASSERT_TRUE(result.options);
  EXPECT_FALSE(result.options->seed);
}

TEST(CommandLine, RefusesBadValuesWithTheOptionNamed) {
  struct Case {
    std::vector<std::string> args;
    const char* named;
  };
  const Case cases[] = {
      {{"--seed"}, "--seed"},         {{"--seed", "-1"}, "--seed"},       {{"--seed", "x"}, "--seed"},
      {{"--frames", "-2"}, "--frames"}, {{"--window", "big"}, "--window"}, {{"--frame-time", "2"}, "--frame-time"},
      {{"--bogus"}, "--bogus"},
      // Empty texts would silently mean "the default" (the player's own save folder).
      {{"--data-dir", ""}, "--data-dir"}, {{"--screenshot", ""}, "--screenshot"}, {{"--script", ""}, "--script"},
      // Numbers read as the script reads them: the whole text, finite, in range, whole counts.
      {{"--frame-time", "0.5abc"}, "--frame-time"}, {{"--frame-time", "nan"}, "--frame-time"},
      {{"--frames", "0"}, "--frames"}, {{"--frames", "2.5"}, "--frames"}, {{"--frames", "3e9"}, "--frames"},
      {{"--frames", "inf"}, "--frames"}, {{"--scene", "1e10"}, "--scene"}, {{"--seed", "4294967296"}, "--seed"},
      {{"--scene", "1", "--level", "0"}, "--level"}, {{"--level", "3"}, "--level"},
      {{"--draw"}, "--draw"}, {{"--window", "100x1e9"}, "--window"}, {{"--frames"}, "--frames"},
  };
  for (const Case& c : cases) {
    auto result = app::ParseCommandLine(c.args);
    EXPECT_FALSE(result.options) << c.args.front();
    EXPECT_NE(result.error.find(c.named), std::string::npos) << result.error;
  }
}

}  // namespace
