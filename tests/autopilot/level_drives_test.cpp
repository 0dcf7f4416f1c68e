// Every parking level, slalom course and timed parking level driven by the built-in driver,
// headless, with the real car and the real controls, from the start to the success panel: each
// level with three seeds of the random draws (the parked cars: four, six and two of them)
// steering with the arrows, and once with the wheel and once by tilt; each run a test of its
// own, so that they run in parallel. A failure prints the run's report: the level, the seed,
// where the car stopped, what it touched and what the driver was doing.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "app/autopilot_run.h"
#include "autopilot/driven_run.h"
#include "content/content_test_world.h"
#include "content/parking/layout_catalogue.h"
#include "content/menu/scene_config.h"
#include "content/slalom/slalom_courses.h"
#include "content/timed_parking/timed_layouts.h"
#include "engine/platform/preferences.h"
#include "game/data/scene_numbers.h"
#include "game/data/settings_keys.h"

namespace app {
namespace {

// The steering widgets, by their "control" setting.
constexpr int kWheel = 0, kArrows = 1, kTilt = 2;

struct LevelRun {
  int scene = 0;
  int level = 0;
  std::uint32_t seed = 0;
  int control = kArrows;
};

const char* WidgetName(int control) { return control == kWheel ? "wheel" : control == kTilt ? "tilt" : "arrows"; }

void PrintTo(const LevelRun& run, std::ostream* os) {
  *os << "scene " << run.scene << " level " << run.level << " seed " << run.seed << " steering by "
      << WidgetName(run.control);
}

class LevelDrives : public content::ContentTestWorld, public ::testing::WithParamInterface<LevelRun> {};

TEST_P(LevelDrives, ReachTheSuccessPanel) {
  const LevelRun& run = GetParam();
  engine::Preferences::SetInt(game::SettingsKeys::kControl, run.control);
  AutopilotRun driven(run.scene, run.seed);
  DriveLevel(Harness(), driven, run.scene, run.level, run.seed);
  const AutopilotReport& report = driven.report();
  RecordProperty("result", report.Line());
  EXPECT_EQ(report.result, AutopilotExit::Finished) << report.Line();
  EXPECT_TRUE(report.touched.empty()) << report.Line();
  EXPECT_TRUE(errors.empty()) << errors.front();
}

std::vector<LevelRun> AllRuns() {
  std::vector<LevelRun> runs;
  const int parking = static_cast<int>(content::parking::ParkingLayouts().size());
  const int slalom = static_cast<int>(content::slalom::SlalomCourses().size());
  const int timed = static_cast<int>(content::timed_parking::TimedLayouts().size());
  const int timedScene = content::SceneConfig::Configured().timedParking;
  // The arrows (the default widget) with three seeds, which fill four, six (every spot) and two
  // of the layout's spots with parked cars; the wheel and tilt with the first.
  for (std::uint32_t seed : {1u, 6u, 7u}) {
    for (int control : {kArrows, kWheel, kTilt}) {
      if (control != kArrows && seed != 1u) continue;
      for (int level = 1; level <= parking; ++level) runs.push_back({game::SceneNumbers::kParking, level, seed, control});
      for (int level = 1; level <= slalom; ++level) runs.push_back({game::SceneNumbers::kSlalom, level, seed, control});
      for (int level = 1; level <= timed; ++level) runs.push_back({timedScene, level, seed, control});
    }
  }
  return runs;
}

std::string RunName(const ::testing::TestParamInfo<LevelRun>& info) {
  const LevelRun& r = info.param;
  char name[64];
  const char* mode = r.scene == game::SceneNumbers::kParking ? "parking"
                     : r.scene == game::SceneNumbers::kSlalom ? "slalom"
                                                                : "timed";
  std::snprintf(name, sizeof name, "%s_%02d_seed_%u%s%s", mode, r.level, r.seed, r.control == kArrows ? "" : "_",
                r.control == kArrows ? "" : WidgetName(r.control));
  return name;
}

INSTANTIATE_TEST_SUITE_P(Autopilot, LevelDrives, ::testing::ValuesIn(AllRuns()), RunName);

}  // namespace
}  // namespace app
