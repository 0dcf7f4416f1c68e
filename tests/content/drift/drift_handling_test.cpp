// The drift tune-up gives a car that a player holds in a drift: the scripted drift driver, with
// the player's controls only (gas pedal up or down, steering, handbrake), round a 16 m circle
// and a figure eight on an open pad. bench/drift_handling_bench.cpp prints the same figures.
#include <gtest/gtest.h>

#include "content/drift/drift_trial.h"
#include "engine/audio/audio_service.h"

namespace content::drift {
namespace {

using game::DriftCircle;

constexpr float kRadius = 16.0f;

class DriftHandling : public ::testing::Test {
 protected:
  void SetUp() override { engine::AudioService::Open(engine::AudioOutput::Null); }
  void TearDown() override { engine::AudioService::Close(); }

  // A circle either way, started on a straight run-up tangent to it.
  static DriftTrial Circle(bool left, bool tuned) {
    return DriftTrial({{{0, 0, 0}, kRadius, left}}, {left ? kRadius : -kRadius, 0, -45.0f}, 0.0f, tuned);
  }
};

TEST_F(DriftHandling, TheTunedCarHoldsASteadyCircleDriftEitherWay) {
  for (bool left : {true, false}) {
    SCOPED_TRACE(left ? "left" : "right");
    DriftTrial trial = Circle(left, true);
    ASSERT_TRUE(trial.RunUntilHold(15.0f));
    trial.Run(3.0f);  // the slide settles after the kick
    trial.ResetFigures();
    trial.Run(20.0f);
    const DriftFigures& f = trial.figures();
    RecordProperty(left ? "left_angle_mean" : "right_angle_mean", std::to_string(f.meanAngle));
    EXPECT_GE(f.longestDrift, 19.5f);  // one drift all the way
    EXPECT_GE(f.scoringSeconds, 19.0f);
    EXPECT_GT(f.lowAngle, 20.0f);
    EXPECT_LT(f.highAngle, 45.0f);
    EXPECT_NEAR(f.meanAngle, 33.0f, 6.0f);
    EXPECT_EQ(f.bestCombo, 10);  // the multiplier climbs to the top
  }
}

TEST_F(DriftHandling, WithoutTheTuneUpTheSameDriverCannotHoldADrift) {
  DriftTrial trial = Circle(true, false);
  trial.RunUntilHold(15.0f);
  trial.ResetFigures();
  trial.Run(20.0f);
  EXPECT_LT(trial.figures().longestDrift, 5.0f);
  EXPECT_LT(trial.figures().score, 2000);
}

TEST_F(DriftHandling, AFigureEightSwingsFromOneCircleToTheOtherAndKeepsScoring) {
  DriftTrial trial({{{-kRadius, 0, 0}, kRadius, true}, {{kRadius, 0, 0}, kRadius, false}}, {0, 0, -45.0f}, 0.0f);
  ASSERT_TRUE(trial.RunUntilHold(15.0f));
  trial.ResetFigures();
  trial.Run(30.0f);
  RecordProperty("score_per_30s", std::to_string(trial.figures().score));
  EXPECT_GE(trial.driver().lapsDone(), 1);
  EXPECT_GE(trial.figures().score, 1800);
}

}  // namespace
}  // namespace content::drift
