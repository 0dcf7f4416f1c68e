// The drift levels driven by the built-in driver, headless, with the real car and the real
// controls (the gas, the handbrake and the steering wheel on the screen): a steady drift round
// the arena's circles until the level's clock runs out, ending on the success panel with the
// level's target reached. The player's setting is the arrows (the game's default): the driver
// takes the wheel for a drift level. Each level a test of its own, so that they run in parallel.
//
// The levels here are those a steady drift through the on-screen controls finishes with room to
// spare: the single circles (open, round islands, in the walled bowl) and the figure eights of
// levels 5 and 6. In the figure eights walled in (7, 8, 10 to 12) the swing between the loops
// runs near a corner of the wall, and whether the score reaches the target hinges on the exact
// frame of each swing; docs/autopilot-levels.md lists how they end.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/autopilot_run.h"
#include "autopilot/driven_run.h"
#include "content/content_test_world.h"
#include "engine/platform/preferences.h"
#include "game/data/scene_numbers.h"
#include "game/data/settings_keys.h"

namespace app {
namespace {

class DriftDrives : public content::ContentTestWorld, public ::testing::WithParamInterface<int> {};

TEST_P(DriftDrives, ReachTheTargetAndTheSuccessPanel) {
  const int level = GetParam();
  engine::Preferences::SetInt(game::SettingsKeys::kControl, game::SettingsKeys::kArrows);
  AutopilotRun driven(game::SceneNumbers::kDrift, std::nullopt);
  DriveLevel(Harness(), driven, game::SceneNumbers::kDrift, level, 1u);
  const AutopilotReport& report = driven.report();
  RecordProperty("result", report.Line());
  EXPECT_EQ(report.result, AutopilotExit::Finished) << report.Line();
  EXPECT_GT(report.target, 0) << report.Line();
  EXPECT_GE(report.score, report.target) << report.Line();
  EXPECT_TRUE(errors.empty()) << errors.front();
  // The driver's own choice of widget never becomes the player's setting.
  EXPECT_EQ(engine::Preferences::GetInt(game::SettingsKeys::kControl, -1), game::SettingsKeys::kArrows);
}

std::string LevelName(const ::testing::TestParamInfo<int>& info) {
  char name[16];
  std::snprintf(name, sizeof name, "drift_%02d", info.param);
  return name;
}

INSTANTIATE_TEST_SUITE_P(Autopilot, DriftDrives, ::testing::Values(1, 2, 3, 4, 5, 6, 9), LevelName);

}  // namespace
}  // namespace app
