// The script steers a parking level in each steering mode, as a player would: the wheel dragged
// by its rim, the device tilted, the arrows pressed.
#include <gtest/gtest.h>

#include "app/script.h"
#include "app/script_player.h"
#include "content/content_test_world.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "game/driving/car_input.h"

namespace {

class ScriptedSteering : public content::ContentTestWorld {
 protected:
  // Starts level 1 with the steering mode chosen (0 wheel, 1 arrows, 2 tilt).
  void StartLevel(int control) {
    SkipFirstRun();
    engine::Preferences::SetInt("control", control);
    Load(1);
    Seconds(1.0f);
    input = engine::FindFirstObjectByType<game::CarInput>();
    ASSERT_NE(input, nullptr);
  }
  // Plays the script; the car's steering value after each frame.
  std::vector<float> Play(const std::string& script) {
    auto parsed = app::ParseScript(script);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    app::ScriptPlayer player(parsed.commands);
    std::vector<float> steer;
    for (int i = 0; i < 300; ++i) {
      auto status = player.BeforeFrame();
      EXPECT_NE(status, app::ScriptPlayer::Status::Failed) << player.error();
      if (status != app::ScriptPlayer::Status::Running) break;
      Frames(1);
      steer.push_back(input ? input->steer : 0.0f);
    }
    return steer;
  }
  static float Extreme(const std::vector<float>& values) {
    float extreme = 0.0f;
    for (float v : values) extreme = std::fabs(v) > std::fabs(extreme) ? v : extreme;
    return extreme;
  }
  game::CarInput* input = nullptr;
};

// Grabbing the wheel by its right-hand rim and pulling it down turns it clockwise: right; the
// mirror movement turns left.
TEST_F(ScriptedSteering, TheWheelDraggedByItsRimSteers) {
  StartLevel(0);
  const std::string wheel = "LevelCanvas/ControlCanvas/Steering";
  float right = Extreme(Play("drag " + wheel + " 100 0 0 -100 0.5\nframes 5\n"));
  float left = Extreme(Play("drag " + wheel + " -100 0 0 -100 0.5\nframes 5\n"));
  // A quarter turn of a wheel that turns more than once to either side.
  EXPECT_GT(right, 0.1f);
  EXPECT_LT(left, -0.1f);
}

TEST_F(ScriptedSteering, TiltingTheDeviceSteersTowardsTheLean) {
  StartLevel(2);
  auto right = Play("tilt 30\nwait 1\n");
  EXPECT_GT(right.back(), 0.3f);
  auto left = Play("tilt -30\nwait 1\n");
  EXPECT_LT(left.back(), -0.3f);
  auto level = Play("tilt 0\nwait 2\n");
  EXPECT_NEAR(level.back(), 0.0f, 0.02f);
}

TEST_F(ScriptedSteering, TheArrowKeysSteerInTheArrowsMode) {
  StartLevel(1);
  EXPECT_LT(Extreme(Play("keydown left\nwait 0.5\nkeyup left\n")), -0.3f);
  EXPECT_GT(Extreme(Play("keydown right\nwait 0.5\nkeyup right\n")), 0.3f);
}

}  // namespace
