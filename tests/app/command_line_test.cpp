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
  };
  for (const Case& c : cases) {
    auto result = app::ParseCommandLine(c.args);
    EXPECT_FALSE(result.options) << c.args.front();
    EXPECT_NE(result.error.find(c.named), std::string::npos) << result.error;
  }
}

}  // namespace
