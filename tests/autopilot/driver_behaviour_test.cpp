// The built-in driver as a player sees it at work: with each steering widget, after being
// pushed off its way (it backs up and tries again, but not for ever), with its badge on the
// screen, and a level lost under it reported as lost.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "app/autopilot_run.h"
#include "autopilot/driven_run.h"
#include "content/content_test_world.h"
#include "content/menu/scene_config.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "game/autopilot/autopilot.h"
#include "game/data/scene_numbers.h"
#include "game/data/settings_keys.h"
#include "game/levels/game_manager_parking.h"

namespace app {
namespace {

using game::SceneNumbers;

constexpr int kReverseBayLevel = 22;

class DriverBehaviour : public content::ContentTestWorld {
 protected:
  // Moves the car `metres` to its right (or `ahead`), keeping its speed: a shove a player did
  // not steer.
  static void Shove(float metres, float ahead = 0.0f) {
    engine::Rigidbody* body = game::GameManagerParking::instance->carRigidbody;
    const engine::Transform* t = body->transform();
    body->setPosition(body->position() + t->right() * metres + t->forward() * ahead);
  }
};

// The chosen steering widget is the one the driver works: the wheel by a finger on its rim,
// tilt by leaning the device; the arrows are what every level test uses.
TEST_F(DriverBehaviour, ParksWithEverySteeringWidget) {
  for (int control : {0, 2}) {
    SCOPED_TRACE(control == 0 ? "wheel" : "tilt");
    engine::Preferences::SetInt(game::SettingsKeys::kControl, control);
    AutopilotRun run(SceneNumbers::kParking, 1);
    DriveLevel(Harness(), run, SceneNumbers::kParking, kReverseBayLevel, 1);
    EXPECT_EQ(run.report().result, AutopilotExit::Finished) << run.report().Line();
  }
}

TEST_F(DriverBehaviour, PushedOffItsWayItBacksUpAndTriesAgain) {
  AutopilotRun run(SceneNumbers::kParking, 1);
  bool shoved = false;
  DriveLevel(Harness(), run, SceneNumbers::kParking, 1, 1, [&](AutopilotRun&, float seconds) {
    if (!shoved && seconds > 2.5f) {
      Shove(1.3f);
      shoved = true;
    }
  });
  EXPECT_EQ(run.report().result, AutopilotExit::Finished) << run.report().Line();
  EXPECT_GE(run.report().retries, 1) << run.report().Line();
  EXPECT_TRUE(run.report().touched.empty()) << run.report().Line();
}

// Stopping short of the bay (shoved back as it brakes at the end of its way), it sees that it is
// not where the level wants it, backs out and comes in again.
TEST_F(DriverBehaviour, StoppedShortOfTheBayItBacksUpAndTriesAgain) {
  AutopilotRun run(SceneNumbers::kParking, 1);
  bool shoved = false;
  std::string missed;
  DriveLevel(Harness(), run, SceneNumbers::kParking, 1, 1, [&](AutopilotRun& r, float) {
    game::autopilot::Autopilot* driver = r.driver();
    if (!driver) return;
    if (!shoved && driver->phase() == game::autopilot::Autopilot::Phase::Stopping) {
      Shove(0.0f, -1.5f);
      shoved = true;
    }
    if (missed.empty() && driver->retries() > 0) missed = driver->note();
  });
  ASSERT_TRUE(shoved);
  EXPECT_EQ(run.report().result, AutopilotExit::Finished) << run.report().Line();
  EXPECT_EQ(run.report().retries, 1) << run.report().Line();
  EXPECT_NE(missed.find("over the target's near end; backing up"), std::string::npos) << missed;
}

// A leg that ends in a hold (as each bay of a timed run does) stops there, stands still for
// its time, and goes on in the next leg.
TEST_F(DriverBehaviour, AHoldOnTheWayStandsStillForItsTime) {
  using game::autopilot::Autopilot;
  AutopilotRun run(SceneNumbers::kParking, 1);
  bool split = false;
  float held = 0.0f;
  DriveLevel(Harness(), run, SceneNumbers::kParking, 1, 1, [&](AutopilotRun& r, float) {
    Autopilot* driver = r.driver();
    if (!driver) return;
    if (!split) {
      // Level 1 is one leg straight into the bay: halve it, with a hold of 1.5 s at the middle.
      auto& legs = driver->plan.legs;
      ASSERT_EQ(legs.size(), 1u);
      game::autopilot::PlanLeg first = legs[0];
      const std::size_t middle = first.path.size() / 2;
      first.path.resize(middle + 1);
      first.end = game::autopilot::LegEnd::Hold;
      first.holdSeconds = 1.5f;
      first.target.reset();
      legs[0].path.erase(legs[0].path.begin(), legs[0].path.begin() + static_cast<std::ptrdiff_t>(middle));
      legs.insert(legs.begin(), first);
      split = true;
    }
    if (driver->phase() == Autopilot::Phase::Holding) {
      held += engine::Time::deltaTime;
      EXPECT_LT(std::abs(game::GameManagerParking::instance->currentCar->forwardSpeed()), 0.05f);
    }
  });
  EXPECT_EQ(run.report().result, AutopilotExit::Finished) << run.report().Line();
  EXPECT_NEAR(held, 1.5f, 0.1f);
}

TEST_F(DriverBehaviour, TriesAgainOnlyABoundedNumberOfTimes) {
  AutopilotRun run(SceneNumbers::kParking, 1);
  int lastRetries = 0;
  float backOnTrackSince = 0.0f;
  // Every time it has taken the way up again, shove it off once more.
  DriveLevel(Harness(), run, SceneNumbers::kParking, 1, 1, [&](AutopilotRun& r, float seconds) {
    game::autopilot::Autopilot* driver = r.driver();
    if (!driver || seconds < 2.5f || driver->finished()) return;
    if (driver->retries() != lastRetries) {
      lastRetries = driver->retries();
      backOnTrackSince = seconds;
    }
    if (driver->note().rfind("trying", 0) == 0 && seconds - backOnTrackSince > 1.0f) {
      Shove(lastRetries % 2 ? -1.3f : 1.3f);
      backOnTrackSince = seconds;
    } else if (lastRetries == 0 && seconds > 2.5f) {
      Shove(1.3f);
      lastRetries = -1;
    }
  });
  const AutopilotReport& report = run.report();
  EXPECT_EQ(report.result, AutopilotExit::NotFinished) << report.Line();
  EXPECT_EQ(report.retries, game::autopilot::DriverTuning{}.maxRetries) << report.Line();
  EXPECT_EQ(report.driver.rfind("gave up", 0), 0u) << report.Line();
  EXPECT_TRUE(report.touched.empty()) << report.Line();
}

TEST_F(DriverBehaviour, ItsBadgeShowsWhileItDrivesAndOverTheResult) {
  AutopilotRun run(SceneNumbers::kParking, 1);
  bool seenWhileDriving = false;
  DriveLevel(Harness(), run, SceneNumbers::kParking, 1, 1, [&](AutopilotRun&, float seconds) {
    if (seconds < 1.0f) return;
    engine::GameObject* badge = Find("LevelCanvas/AutopilotBadge");
    seenWhileDriving = seenWhileDriving || (badge && badge->activeInHierarchy());
  });
  EXPECT_TRUE(seenWhileDriving);
  ASSERT_EQ(run.report().result, AutopilotExit::Finished) << run.report().Line();
  EXPECT_TRUE(Find("LevelCanvas/Completed")->activeInHierarchy());
  engine::GameObject* badge = Find("LevelCanvas/AutopilotBadge");
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->activeInHierarchy());
  EXPECT_EQ(Find("LevelCanvas/AutopilotBadge/Text")->GetComponent<engine::ui::Text>()->text, "Autopilot");
}

TEST_F(DriverBehaviour, ALostLevelIsReportedAsLost) {
  AutopilotRun run(SceneNumbers::kParking, 1);
  DriveLevel(Harness(), run, SceneNumbers::kParking, 1, 1, [&](AutopilotRun&, float seconds) {
    if (seconds > 2.0f) game::GameManagerParking::instance->CarCrashed();
  });
  EXPECT_EQ(run.report().result, AutopilotExit::Failed) << run.report().Line();
  EXPECT_NEAR(run.report().seconds, 2.0f, 0.1f);
}

TEST_F(DriverBehaviour, OnlyLevelsWithARouteCanBeDriven) {
  EXPECT_EQ(AutopilotSceneError(SceneNumbers::kParking), "");
  EXPECT_EQ(AutopilotSceneError(SceneNumbers::kSlalom), "");
  EXPECT_EQ(AutopilotSceneError(SceneNumbers::kDrift), "");
  EXPECT_EQ(AutopilotSceneError(content::SceneConfig::Configured().timedParking), "");
  EXPECT_NE(AutopilotSceneError(0), "");
  EXPECT_NE(AutopilotSceneError(content::SceneConfig::Configured().airport), "");
}

}  // namespace
}  // namespace app
