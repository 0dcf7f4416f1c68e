#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>

#include "vehicle_test_support.h"

using namespace engine;
using vehicle_test::VehicleTest;

namespace {

// Full throttle from rest: a power limit caps the energy the engine can have given the car by
// time t at maxPower * t (whatever went into drag and wheel spin only lowers it further), while
// no limit lets the full drive force pull all the way.
struct PowerCase {
  float maxPower;  // W
  bool limited;
};

void PrintTo(const PowerCase& c, std::ostream* os) { *os << c.maxPower << " W" << (c.limited ? "" : " (no limit)"); }

class VehiclePowerLimit : public VehicleTest, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(VehiclePowerLimit, KineticEnergyStaysWithinPowerTimesTime) {
  constexpr float kSeconds = 8.0f;
  vehicle->maxPower = GetParam().maxPower;
  Settle();
  vehicle->throttle = 1.0f;
  Seconds(kSeconds);
  float v = vehicle->forwardSpeed();
  float energy = 0.5f * body->mass() * v * v;
  if (GetParam().limited) {
    float budget = GetParam().maxPower * kSeconds;
    EXPECT_LE(energy, budget) << "at " << v << " m/s";
    EXPECT_GT(energy, 0.55f * budget) << "the pull fell off more than the power limit asks, at " << v << " m/s";
  } else {
    EXPECT_GT(v, 0.85f * vehicle->maxDriveForce / body->mass() * kSeconds);
  }
}

INSTANTIATE_TEST_SUITE_P(Powers, VehiclePowerLimit,
                         ::testing::Values(PowerCase{8000.0f, true}, PowerCase{15000.0f, true},
                                           PowerCase{25000.0f, true}, PowerCase{0.0f, false},
                                           PowerCase{1e9f, false}));

// Released at 15 m/s, the car slows by the engine braking plus a little drag and rolling loss.
class VehicleEngineBraking : public VehicleTest, public ::testing::WithParamInterface<float> {};

TEST_P(VehicleEngineBraking, CoastingSlowsByTheEngineBrakingForce) {
  constexpr float kSeconds = 4.0f;
  constexpr float kLosses = 0.3f;  // m/s^2 of drag and rolling loss at most, at this speed
  vehicle->engineBraking = GetParam();
  Settle();
  DriveUpTo(15.0f);
  float start = vehicle->forwardSpeed();
  ASSERT_GT(start, 14.5f);
  Seconds(kSeconds);
  float deceleration = (start - vehicle->forwardSpeed()) / kSeconds;
  float engine = GetParam() / body->mass();
  EXPECT_GE(deceleration, engine);
  EXPECT_LT(deceleration, engine + kLosses);
}

INSTANTIATE_TEST_SUITE_P(Forces, VehicleEngineBraking, ::testing::Values(0.0f, 1000.0f, 2000.0f));

// At 10 m/s the car is kicked sideways and the throttle floored; the rear (drive) wheels'
// torque at the first step that sees the slide, as a share of the full drive.
struct SlideCase {
  bool tractionControl;
  float sidewaysSpeed;  // m/s, to the car's right
  float minShare, maxShare;
};

void PrintTo(const SlideCase& c, std::ostream* os) {
  *os << (c.tractionControl ? "traction control, " : "no traction control, ") << c.sidewaysSpeed << " m/s sideways";
}

class VehicleSlideTraction : public VehicleTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(VehicleSlideTraction, SidewaysSlipPastTheLimitCutsTheDrive) {
  const SlideCase& c = GetParam();
  vehicle->tractionControl = c.tractionControl;
  Settle();
  DriveUpTo(10.0f);
  Vector3 forward = car->transform()->forward();
  body->setVelocity(forward * vehicle->forwardSpeed() + car->transform()->right() * c.sidewaysSpeed);
  vehicle->throttle = 1.0f;
  Steps(2);  // the first step measures the slide, the second drives on it
  // Below maxPower / maxDriveForce the full drive force is available.
  ASSERT_LT(vehicle->forwardSpeed() * vehicle->maxDriveForce, vehicle->maxPower);
  float full = vehicle->maxDriveForce * vehicle->wheels[2].collider->radius / 2.0f;
  for (std::size_t i : {2u, 3u}) {
    float share = vehicle->wheels[i].collider->motorTorque / full;
    EXPECT_GE(share, c.minShare) << "wheel " << i;
    EXPECT_LE(share, c.maxShare) << "wheel " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Slides, VehicleSlideTraction,
    ::testing::Values(SlideCase{true, 0.0f, 0.99f, 1.01f},    // gripping: full drive
                      SlideCase{true, 3.0f, 0.25f, 0.75f},    // past the limit: part of it
                      SlideCase{true, 5.0f, 0.0f, 0.01f},     // past twice the limit: none
                      SlideCase{true, -8.0f, 0.0f, 0.01f},    // either side
                      SlideCase{false, 8.0f, 0.99f, 1.01f}),  // no traction control: full
    [](const ::testing::TestParamInfo<SlideCase>& info) {
      return std::string(info.param.tractionControl ? "On" : "Off") + "Sideways" +
             std::to_string(static_cast<int>(std::fabs(info.param.sidewaysSpeed))) +
             (info.param.sidewaysSpeed < 0 ? "Left" : "Right");
    });

// Full brake with the anti-lock release down to a standstill: a released wheel spins back up
// to the rolling speed without overshooting, so no wheel's spin swings between forwards and
// backwards, and once stopped the held car does not tremble.
class VehicleAntiLockStop : public VehicleTest, public ::testing::WithParamInterface<float> {};

TEST_P(VehicleAntiLockStop, WheelsNeverSwingAndTheHeldCarStaysStill) {
  Settle();
  DriveUpTo(GetParam());
  ASSERT_EQ(vehicle->brakeMode, BrakeMode::SlipLimited);
  vehicle->brake = 1.0f;
  std::array<float, 4> previous{};
  int swings = 0;
  int steps = 0;
  for (; steps < 250 && std::fabs(vehicle->forwardSpeed()) > 0.01f; ++steps) {
    Steps(1);
    for (std::size_t i = 0; i < previous.size(); ++i) {
      float rpm = vehicle->wheels[i].collider->rpm();
      // Below half an rpm the wheel is as good as still: a sign change there is no swing.
      if (rpm * previous[i] < 0.0f && std::fabs(rpm) > 0.5f && std::fabs(previous[i]) > 0.5f) ++swings;
      previous[i] = rpm;
    }
  }
  EXPECT_EQ(swings, 0);
  ASSERT_LT(steps, 250) << "did not stop";

  Seconds(1.0f);  // the body settles on its springs
  float worst = 0.0f;
  for (int i = 0; i < 100; ++i) {
    Steps(1);
    worst = std::max(worst, glm::length(body->velocity()));
  }
  EXPECT_LT(worst, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, VehicleAntiLockStop, ::testing::Values(3.0f, 8.0f, 20.0f));

}  // namespace
