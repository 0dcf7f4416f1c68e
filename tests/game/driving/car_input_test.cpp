#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/driving/car_input.h"
#include "game/driving/driving_test_world.h"

namespace game {
namespace {

struct CommandCase {
  const char* what;
  float gas, gasBack, brake, speed;
  float throttle, brakeOut;
};

class CarInputTest : public DrivingTest {};

TEST_F(CarInputTest, PedalsBecomeThrottleAndBrake) {
  const CommandCase cases[] = {
      {"nothing held", 0, 0, 0, 0, 0, 0},
      {"forward gas", 1, 0, 0, 0, 1, 0},
      {"reverse gas", 0, 1, 0, 0, -1, 0},
      {"reverse gas wins over forward gas", 1, 1, 0, 0, -1, 0},
      {"brake alone", 0, 0, 1, 5, 0, 1},
      {"brake ignored with forward gas", 1, 0, 1, 0, 1, 0},
      {"brake ignored with reverse gas", 0, 1, 1, 0, -1, 0},
      {"forward gas brakes a car rolling back", 1, 0, 0, -0.5f, 0, 1},
      {"slow roll back is driven through", 1, 0, 0, -0.05f, 1, 0},
      {"values at the threshold count as released", 0.1f, 0.1f, 1, 0, 0, 1},
  };
  for (const CommandCase& c : cases) {
    car->gas = c.gas;
    car->gasBack = c.gasBack;
    car->brake = c.brake;
    car->steer = -0.4f;
    car->handbrake = 1.0f;
    const DrivingCommand out = car->Command(c.speed);
    EXPECT_FLOAT_EQ(out.throttle, c.throttle) << c.what;
    EXPECT_FLOAT_EQ(out.brake, c.brakeOut) << c.what;
    EXPECT_FLOAT_EQ(out.steer, -0.4f) << c.what;
    EXPECT_FLOAT_EQ(out.handbrake, 1.0f) << c.what;
  }
}

TEST_F(CarInputTest, StartsAtRestAndHandsTheCommandOverAtEachPhysicsStep) {
  EXPECT_EQ(car->gas + car->gasBack + car->steer + car->handbrake + car->brake, 0.0f);
  std::vector<DrivingCommand> received;
  car->forwardSpeed = [] { return -1.0f; };
  car->apply = [&received](const DrivingCommand& c) { received.push_back(c); };
  car->gas = 1.0f;
  Frames(3);
  ASSERT_FALSE(received.empty());
  EXPECT_FLOAT_EQ(received.back().throttle, 0.0f);
  EXPECT_FLOAT_EQ(received.back().brake, 1.0f);
}

}  // namespace
}  // namespace game
