#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "vehicle_test_support.h"

using namespace engine;
using vehicle_test::VehicleTest;

namespace {

// What a run measures, from a settled car.
enum class Measure {
  LaunchSlip,     // largest rear forward slip in a 1 s full-throttle launch
  SpeedAfter6s,   // forward speed after 6 s at full throttle
  BrakeDistance,  // from 15 m/s at full brake
  TurnRoll,       // body roll (1 - up.y) in a steady full-lock turn at 12 m/s
  TurnDrift,      // largest |drift angle| steering at 0.6 from 18 m/s
  LoadAt30,       // total tyre load at 30 m/s over the car's weight
};

struct SettingCase {
  std::string name;
  Measure measure;
  std::function<void(VehiclePhysics&)> change;
  float direction;  // +1: the changed setting gives a larger value than the defaults, -1 smaller
};

void PrintTo(const SettingCase& c, std::ostream* os) { *os << c.name; }

class VehicleSetting : public VehicleTest, public ::testing::WithParamInterface<SettingCase> {
 protected:
  float Run(Measure measure) {
    Settle();
    float result = 0.0f;
    switch (measure) {
      case Measure::LaunchSlip: {
        vehicle->throttle = 1.0f;
        for (int i = 0; i < 50; ++i) {
          Steps(1);
          WheelHit hit;
          if (vehicle->wheels[2].collider->GetGroundHit(hit)) result = std::max(result, hit.forwardSlip);
        }
        break;
      }
      case Measure::SpeedAfter6s:
        vehicle->throttle = 1.0f;
        Seconds(6.0f);
        result = vehicle->forwardSpeed();
        break;
      case Measure::BrakeDistance: {
        DriveUpTo(15.0f);
        float z = Position().z;
        vehicle->brake = 1.0f;
        Seconds(5.0f);
        result = Position().z - z;
        break;
      }
      case Measure::TurnRoll:
        DriveUpTo(12.0f);
        vehicle->throttle = 0.3f;
        vehicle->steer = 1.0f;
        Seconds(1.0f);
        result = 1.0f - car->transform()->up().y;
        break;
      case Measure::TurnDrift:
        DriveUpTo(18.0f);
        vehicle->throttle = 0.5f;
        vehicle->steer = 0.6f;
        for (int i = 0; i < 75; ++i) {
          Steps(1);
          result = std::max(result, std::fabs(vehicle->driftAngle()));
        }
        break;
      case Measure::LoadAt30: {
        DriveUpTo(30.0f);
        Steps(1);
        for (const VehicleWheel& w : vehicle->wheels) {
          WheelHit hit;
          if (w.collider->GetGroundHit(hit)) result += hit.force;
        }
        result /= body->mass() * 9.81f;
        break;
      }
    }
    return result;
  }
};

TEST_P(VehicleSetting, HasTheEffectItsNameSays) {
  float baseline = Run(GetParam().measure);
  TearDown();
  SetUp();
  GetParam().change(*vehicle);
  float changed = Run(GetParam().measure);
  EXPECT_GT((changed - baseline) * GetParam().direction, 0.05f * std::fabs(baseline) + 1e-3f)
      << "defaults " << baseline << ", changed " << changed;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, VehicleSetting,
    ::testing::Values(
        SettingCase{"TractionControlOffSpinsTheWheels", Measure::LaunchSlip,
                    [](VehiclePhysics& v) { v.tractionControl = false; v.maxDriveForce = 14000.0f; }, 1.0f},
        SettingCase{"MoreDriveForceIsFaster", Measure::SpeedAfter6s,
                    [](VehiclePhysics& v) { v.maxDriveForce *= 1.5f; }, 1.0f},
        SettingCase{"FrontDriveStillDrives", Measure::SpeedAfter6s,
                    [](VehiclePhysics& v) {
                      for (VehicleWheel& w : v.wheels) w.drive = true;
                      v.driveBalance = 1.0f;
                      v.maxDriveForce *= 1.5f;
                    },
                    1.0f},
        SettingCase{"AeroDragSlows", Measure::SpeedAfter6s, [](VehiclePhysics& v) { v.aeroDrag = 4.0f; }, -1.0f},
        SettingCase{"LessTyreFrictionBrakesLonger", Measure::BrakeDistance,
                    [](VehiclePhysics& v) { v.tyreFriction = 0.5f; }, 1.0f},
        SettingCase{"AntiRollKeepsTheCarFlat", Measure::TurnRoll, [](VehiclePhysics& v) { v.antiRoll = 0.0f; }, 1.0f},
        SettingCase{"FrontBiasMakesTheRearSlide", Measure::TurnDrift,
                    [](VehiclePhysics& v) { v.handlingBias = 0.7f; }, 1.0f},
        SettingCase{"DownforcePressesTheTyres", Measure::LoadAt30,
                    [](VehiclePhysics& v) { v.aeroDownforce = 8.0f; }, 1.0f}),
    [](const ::testing::TestParamInfo<SettingCase>& info) { return info.param.name; });

TEST_F(VehicleTest, CentreOfMassSettingReachesTheBody) {
  vehicle->centerOfMass = {0.0f, -0.2f, 0.3f};
  Steps(1);
  EXPECT_LT(glm::length(body->centerOfMass() - vehicle->centerOfMass), 1e-5f);
  vehicle->centerOfMass.y += 0.05f;
  Steps(1);
  EXPECT_NEAR(body->centerOfMass().y, -0.15f, 1e-5f);
}

// Full throttle in a full-lock turn at 8 m/s with a strong drive and no traction control: the
// unloaded inside rear wheel spins up faster than the outside one unless the differential is
// locked (the rear wheels' spin difference over their mean, at the end of a second).
TEST_F(VehicleTest, ALockedDifferentialTurnsTheDriveWheelsTogether) {
  auto spread = [this](float lock) {
    TearDown();
    SetUp();
    vehicle->tractionControl = false;
    vehicle->maxDriveForce = 9000.0f;
    vehicle->differentialLock = lock;
    Settle();
    DriveUpTo(8.0f);
    vehicle->steer = 1.0f;
    vehicle->throttle = 1.0f;
    Seconds(1.0f);
    float left = vehicle->wheels[2].collider->rpm(), right = vehicle->wheels[3].collider->rpm();
    return std::fabs(left - right) / (0.5f * std::fabs(left + right));
  };
  float open = spread(0.0f), locked = spread(1.0f);
  EXPECT_GT(open, 0.2f);
  EXPECT_LT(locked, 0.05f);
}

// The driveline's inertia slows a wheel's spin-up: the rear wheels' speed 0.1 s into a launch
// with a strong drive and no traction control.
TEST_F(VehicleTest, DrivelineInertiaMakesTheDriveWheelsSpinUpSlower) {
  auto spinUp = [this](float inertia) {
    TearDown();
    SetUp();
    vehicle->tractionControl = false;
    vehicle->maxDriveForce = 14000.0f;
    vehicle->driveRiseTime = 0.0f;
    vehicle->drivelineInertia = inertia;
    Settle();
    vehicle->throttle = 1.0f;
    Seconds(0.1f);
    return vehicle->wheels[2].collider->rpm();
  };
  float light = spinUp(0.0f), heavy = spinUp(4.0f);
  EXPECT_GT(light, heavy * 1.5f);
  EXPECT_GT(heavy, 0.0f);
  EXPECT_EQ(vehicle->wheels[0].collider->drivelineInertia, 0.0f);  // only the drive wheels carry it
  EXPECT_FLOAT_EQ(vehicle->wheels[2].collider->drivelineInertia, 2.0f);
}

// The sliding grip and the slip combination reach every wheel's curves; the defaults are the
// curves every other mode drives on.
TEST_F(VehicleTest, SlideGripAndSlipCombinationReachTheWheels) {
  Steps(1);
  EXPECT_FLOAT_EQ(vehicle->wheels[1].collider->sidewaysFriction.asymptoteValue, 0.75f);
  EXPECT_FLOAT_EQ(vehicle->wheels[1].collider->forwardFriction.asymptoteValue, 0.8f);
  EXPECT_EQ(vehicle->wheels[1].collider->tyreSlip, TyreSlip::Separate);
  vehicle->tyreSlideGrip = 0.55f;
  vehicle->tyreSlip = TyreSlip::Combined;
  Steps(1);
  for (const VehicleWheel& w : vehicle->wheels) {
    EXPECT_FLOAT_EQ(w.collider->sidewaysFriction.asymptoteValue, 0.55f);
    EXPECT_FLOAT_EQ(w.collider->forwardFriction.asymptoteValue, 0.6f);
    EXPECT_EQ(w.collider->tyreSlip, TyreSlip::Combined);
  }
}

TEST_F(VehicleTest, SlipLimitedBrakeKeepsTheWheelsRolling) {
  Settle();
  DriveUpTo(20.0f);
  vehicle->brake = 1.0f;
  float worst = 0.0f;
  for (int i = 0; i < 40; ++i) {
    Steps(1);
    WheelHit hit;
    if (vehicle->wheels[0].collider->GetGroundHit(hit)) worst = std::max(worst, std::fabs(hit.forwardSlip));
  }
  // The limit is checked before each step, so one step may pass it before the release.
  EXPECT_LT(worst, 0.8f);
  EXPECT_GT(std::fabs(vehicle->wheels[0].collider->rpm()), 100.0f);
}

}  // namespace
