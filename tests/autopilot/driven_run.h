#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>

#include "app/autopilot_run.h"
#include "app/level_choice.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/runtime/headless_harness.h"

namespace app {

inline void PrintTo(AutopilotExit result, std::ostream* os) {
  switch (result) {
    case AutopilotExit::Finished: *os << "finished"; break;
    case AutopilotExit::Failed: *os << "failed"; break;
    case AutopilotExit::CannotDrive: *os << "cannot drive"; break;
    case AutopilotExit::NotFinished: *os << "not finished"; break;
  }
}

// Plays one level with the built-in driver in a test world, frame by frame, until the run is
// over. `everyFrame` (given the run and the game seconds since the driver took the wheel) runs
// after each frame, for tests that disturb the car or the level.
inline void DriveLevel(engine::HeadlessHarness& harness, AutopilotRun& run, int scene, int level, std::uint32_t seed,
                       const std::function<void(AutopilotRun&, float)>& everyFrame = {}) {
  engine::Random::Seed(seed);
  ASSERT_EQ(ChooseStartLevel(scene, level), "");
  engine::SceneManager::LoadScene(scene);
  // Far more frames than any level takes; the run ends itself at its time limit.
  for (int frame = 0; frame < 30 * 600 && !run.over(); ++frame) {
    harness.Frames(1);
    run.AfterFrame(engine::Time::deltaTime);
    if (everyFrame && !run.over()) everyFrame(run, run.report().seconds);
  }
  ASSERT_TRUE(run.over()) << run.report().Line();
}

}  // namespace app
