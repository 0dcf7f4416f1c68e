#include "content/menu/scene_config.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/scratch_directory.h"

namespace content {
namespace {

TEST(SceneConfigTest, ReadsTheNumbersAndKeepsDefaultsForBadOnes) {
  struct Case {
    const char* name;
    const char* json;  // null: no file
    SceneConfig expected;
    bool error;
  };
  const Case cases[] = {
      {"all set", R"({"airport": 7, "city": 8, "timedParking": 9})", {7, 8, 9}, false},
      {"member missing", R"({"airport": 7, "city": 8})", {7, 8, 6}, true},
      {"a fixed number", R"({"airport": 2, "city": 8, "timedParking": 9})", {4, 8, 9}, true},
      {"not a number", R"({"airport": "four", "city": 8.5, "timedParking": 9})", {4, 5, 9}, true},
      {"not an object", R"([4, 5, 6])", {4, 5, 6}, true},
      {"no file", nullptr, {4, 5, 6}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDirectory dir;
    const auto file = dir / "scenes.json";
    if (c.json) std::ofstream(file) << c.json;
    int errorLines = 0;
    auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view) {
      if (level == engine::LogLevel::Error) ++errorLines;
    });
    const SceneConfig config = SceneConfig::Load(file);
    engine::Log::SetSink(previous);
    EXPECT_EQ(config.airport, c.expected.airport);
    EXPECT_EQ(config.city, c.expected.city);
    EXPECT_EQ(config.timedParking, c.expected.timedParking);
    EXPECT_EQ(errorLines > 0, c.error);
  }
}

TEST(SceneConfigTest, TheGamesFileGivesDistinctFreeNumbers) {
  const SceneConfig config = SceneConfig::Configured();
  EXPECT_GE(config.airport, 4);
  EXPECT_NE(config.airport, config.city);
  EXPECT_NE(config.city, config.timedParking);
  EXPECT_NE(config.airport, config.timedParking);
}

}  // namespace
}  // namespace content
