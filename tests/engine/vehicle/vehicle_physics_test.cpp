#include <algorithm>
#include <cmath>
#include <vector>

#include "vehicle_test_support.h"

using namespace engine;
using vehicle_test::VehicleTest;

namespace {

TEST_F(VehicleTest, SettlesOnFlatGroundAndStaysStill) {
  Settle();
  Vector3 rest = Position();
  Seconds(5.0f);
  EXPECT_LT(glm::length(Position() - rest), 0.005f);
  EXPECT_LT(glm::length(body->velocity()), 0.01f);
  EXPECT_NEAR(car->transform()->up().y, 1.0f, 1e-3f);
  for (const VehicleWheel& w : vehicle->wheels) EXPECT_TRUE(w.collider->isGrounded());
}

TEST_F(VehicleTest, VisualWheelsFollowTheColliderPose) {
  Settle();
  vehicle->steer = 1.0f;
  vehicle->throttle = 0.5f;
  Seconds(1.0f);
  for (const VehicleWheel& w : vehicle->wheels) {
    Vector3 position;
    Quaternion rotation;
    w.collider->GetWorldPose(position, rotation);
    EXPECT_LT(glm::length(w.visual->position() - position), 1e-4f);
    EXPECT_GT(std::fabs(glm::dot(w.visual->rotation(), rotation)), 0.9999f);
  }
  // The front visuals are steered right (their axles turn towards -z), the rear ones are not.
  Vector3 frontAxle = vehicle->wheels[0].visual->rotation() * Vector3(1, 0, 0);
  Vector3 rearAxle = vehicle->wheels[2].visual->rotation() * Vector3(1, 0, 0);
  EXPECT_LT(glm::dot(frontAxle, car->transform()->forward()), -0.2f);
  EXPECT_NEAR(glm::dot(rearAxle, car->transform()->forward()), 0.0f, 0.02f);
}

struct ThrottleCase {
  float throttle;
  float direction;  // sign of the travel along z and of the speed reading
};

class VehicleThrottle : public VehicleTest, public ::testing::WithParamInterface<ThrottleCase> {};

TEST_P(VehicleThrottle, DrivesAlongTheHeadingWithSignedSpeed) {
  Settle();
  float startZ = Position().z;
  vehicle->throttle = GetParam().throttle;
  Seconds(3.0f);
  float speed = vehicle->forwardSpeed();
  EXPECT_GT(speed * GetParam().direction, 4.0f);
  EXPECT_FLOAT_EQ(vehicle->speedKmh(), speed * 3.6f);
  EXPECT_GT((Position().z - startZ) * GetParam().direction, 5.0f);
  EXPECT_LT(std::fabs(Position().x), 0.1f);  // straight
  EXPECT_LT(std::fabs(vehicle->driftAngle() - (GetParam().direction > 0 ? 0.0f : 180.0f)) *
                (GetParam().direction > 0 ? 1.0f : 0.0f),
            1.0f);
}

INSTANTIATE_TEST_SUITE_P(Directions, VehicleThrottle,
                         ::testing::Values(ThrottleCase{1.0f, 1.0f}, ThrottleCase{-1.0f, -1.0f}));

TEST_F(VehicleTest, BrakeStopsWithinASensibleDistance) {
  Settle();
  DriveUpTo(20.0f);
  float v = vehicle->forwardSpeed();
  ASSERT_GT(v, 19.0f);
  float startZ = Position().z;
  vehicle->brake = 1.0f;
  Seconds(6.0f);
  float distance = Position().z - startZ;
  EXPECT_LT(std::fabs(vehicle->forwardSpeed()), 0.05f);
  // Between a 1.2 g and a 0.5 g stop.
  EXPECT_GT(distance, v * v / (2.0f * 1.2f * 9.81f));
  EXPECT_LT(distance, v * v / (2.0f * 0.5f * 9.81f));
  EXPECT_LT(std::fabs(Position().x), 0.3f);
}

class VehicleSteer : public VehicleTest, public ::testing::WithParamInterface<float> {};

TEST_P(VehicleSteer, PositiveSteerTurnsRight) {
  float steer = GetParam();
  Settle();
  vehicle->throttle = 0.4f;
  vehicle->steer = steer;
  Seconds(3.0f);
  EXPECT_GT(Position().x * steer, 0.4f * std::fabs(steer));
  EXPECT_GT(Yaw() * steer, 15.0f * std::fabs(steer));
  EXPECT_NEAR(car->transform()->up().y, 1.0f, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Sides, VehicleSteer, ::testing::Values(1.0f, -1.0f, 0.5f, -0.5f));

TEST_F(VehicleTest, SmallSteerAtParkingSpeedTurnsSmoothly) {
  Settle();
  vehicle->throttle = 0.15f;
  for (int i = 0; i < 200 && vehicle->forwardSpeed() < 1.5f; ++i) Steps(1);
  vehicle->throttle = 0.04f;
  vehicle->steer = 0.2f;
  Seconds(1.0f);  // the wheels turn in
  std::vector<float> yawRates;
  std::vector<float> speeds;
  for (int i = 0; i < 150; ++i) {
    Steps(1);
    yawRates.push_back(body->angularVelocity().y);
    speeds.push_back(vehicle->forwardSpeed());
  }
  float maxJump = 0.0f;
  for (std::size_t i = 1; i < yawRates.size(); ++i) maxJump = std::max(maxJump, std::fabs(yawRates[i] - yawRates[i - 1]));
  float minRate = *std::min_element(yawRates.begin(), yawRates.end());
  float minSpeed = *std::min_element(speeds.begin(), speeds.end());
  EXPECT_GT(minSpeed, 0.3f);     // still rolling
  EXPECT_GT(minRate, 0.02f);     // turning right all the way
  EXPECT_LT(maxJump, 0.01f);     // no step-to-step jitter in rad/s
  EXPECT_LT(std::fabs(vehicle->driftAngle()), 5.0f);  // tyres gripping, not sliding
}

class VehicleHandbrake : public VehicleTest, public ::testing::WithParamInterface<float> {};

TEST_P(VehicleHandbrake, HandbrakeTurnBreaksTheRearLoose) {
  float steer = GetParam();
  Settle();
  DriveUpTo(16.0f);
  vehicle->steer = steer;
  vehicle->handbrake = true;
  float strongest = 0.0f;
  for (int i = 0; i < 75; ++i) {
    Steps(1);
    if (std::fabs(vehicle->driftAngle()) > std::fabs(strongest)) strongest = vehicle->driftAngle();
  }
  // Turning right the tail swings out to the left: the car slides to its left.
  EXPECT_GT(-strongest * steer, 15.0f);
  EXPECT_NEAR(car->transform()->up().y, 1.0f, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Sides, VehicleHandbrake, ::testing::Values(1.0f, -1.0f));

TEST_F(VehicleTest, SteeringWithoutHandbrakeAtTheSameSpeedStaysGripped) {
  Settle();
  DriveUpTo(16.0f);
  vehicle->steer = 0.3f;
  float strongest = 0.0f;
  for (int i = 0; i < 75; ++i) {
    Steps(1);
    strongest = std::max(strongest, std::fabs(vehicle->driftAngle()));
  }
  EXPECT_LT(strongest, 8.0f);
}

struct DriftCase {
  Vector3 velocity;
  float angle;
};

class VehicleDriftAngle : public VehicleTest, public ::testing::WithParamInterface<DriftCase> {};

TEST_P(VehicleDriftAngle, SignFollowsTheSlide) {
  Settle();
  body->setVelocity(GetParam().velocity);
  EXPECT_NEAR(vehicle->driftAngle(), GetParam().angle, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Slides, VehicleDriftAngle,
                         ::testing::Values(DriftCase{{5, 0, 10}, 26.565f}, DriftCase{{-5, 0, 10}, -26.565f},
                                           DriftCase{{0, 0, 10}, 0.0f}, DriftCase{{0.2f, 0, 0.2f}, 0.0f}));

TEST_F(VehicleTest, SteerAngleShrinksWithSpeedAndMovesAtItsRate) {
  Settle();
  vehicle->steer = 1.0f;
  Steps(1);
  EXPECT_NEAR(vehicle->currentSteerAngle(), vehicle->steerRate * Time::fixedDeltaTime, 1e-3f);
  Seconds(1.0f);
  EXPECT_NEAR(vehicle->currentSteerAngle(), vehicle->maxSteerAngle, 0.5f);
  vehicle->steer = 0.0f;
  Seconds(1.0f);
  DriveUpTo(20.0f);
  vehicle->steer = 0.1f;
  Seconds(0.5f);
  float expected = 0.1f * vehicle->maxSteerAngle *
                   (1.0f + (vehicle->steerAtSpeed - 1.0f) * std::min(1.0f, vehicle->forwardSpeed() / vehicle->steerReductionSpeed));
  EXPECT_NEAR(vehicle->currentSteerAngle(), expected, 0.3f);
  EXPECT_LT(vehicle->currentSteerAngle(), 0.1f * vehicle->maxSteerAngle * 0.75f);
}

TEST_F(VehicleTest, ResetStopsAndLevelsTheCar) {
  Settle();
  DriveUpTo(10.0f);
  vehicle->steer = 1.0f;
  vehicle->handbrake = true;
  Seconds(0.5f);
  vehicle->Reset();
  EXPECT_EQ(vehicle->steer, 0.0f);
  EXPECT_FALSE(vehicle->handbrake);
  EXPECT_LT(glm::length(body->velocity()), 1e-4f);
  Seconds(2.0f);
  EXPECT_LT(glm::length(body->velocity()), 0.01f);
  EXPECT_NEAR(car->transform()->up().y, 1.0f, 1e-3f);
}

}  // namespace
