// The drift tune-up of the car's handling, step by step, and its running on the car's first frame.
#include "game/levels/drift_add_on.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/runtime/headless_harness.h"
#include "engine/vehicle/vehicle_physics.h"

namespace game {
namespace {

using engine::GameObject;

// A car with a body (drag 0.3, angular drag 0.4), four wheels (rear drive, springs 35000/4500 at
// rest point 0.5) and the vehicle's own handling settings unless a case changes them.
class DriftTuneUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness = std::make_unique<engine::HeadlessHarness>();
    MakeCar();
  }

  void MakeCar() {
    GameObject* car = GameObject::Create("car");
    body = car->AddComponent<engine::Rigidbody>();
    body->setDrag(0.3f);
    body->setAngularDrag(0.4f);
    vehicle = car->AddComponent<engine::VehiclePhysics>();
    for (int i = 0; i < 4; ++i) {
      auto* wheel = GameObject::Create("wheel", car->transform())->AddComponent<engine::WheelCollider>();
      wheel->suspensionSpring = {35000.0f, 4500.0f, 0.5f};
      vehicle->wheels[static_cast<std::size_t>(i)] = {engine::Ref<engine::WheelCollider>(wheel), {}, i >= 2, i < 2,
                                                      i >= 2};
    }
  }

  std::unique_ptr<engine::HeadlessHarness> harness;
  engine::Rigidbody* body = nullptr;
  engine::VehiclePhysics* vehicle = nullptr;
};

TEST_F(DriftTuneUpTest, DriveForceRisesByItsBandAndTheBodyLosesItsDragBelowTheTop) {
  struct Case {
    float drive, balance;
    float expectedDrive, expectedBalance;
    bool dragFree, frontDrives;
  };
  const Case cases[] = {
      // Weak cars get a fixed force with the rear wheels driving, 0.2 of it at the front.
      {1500.0f, 1.0f, 2100.0f, 0.2f, true, true},
      // 5 % more from 2000 to below 4000; a front share above 0.2 drops by 0.1.
      {2000.0f, 0.0f, 2100.0f, 0.0f, true, true},
      {3000.0f, 0.5f, 3150.0f, 0.4f, true, true},
      {3900.0f, 0.2f, 4095.0f, 0.2f, true, true},
      // Strong cars keep their force; drag goes below 4500 only.
      {4300.0f, 0.0f, 4300.0f, 0.0f, true, true},
      {5000.0f, 0.0f, 5000.0f, 0.0f, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drive);
    MakeCar();
    vehicle->maxDriveForce = c.drive;
    vehicle->maxPower = 60000.0f;
    vehicle->driveBalance = c.balance;
    vehicle->wheels[0].drive = vehicle->wheels[1].drive = true;  // front drive: steps 1 and 5 must handle it
    vehicle->wheels[2].drive = vehicle->wheels[3].drive = c.drive >= 2000.0f;
    DriftTuneUp::Apply(*vehicle);
    EXPECT_FLOAT_EQ(vehicle->maxDriveForce, c.expectedDrive);
    EXPECT_FLOAT_EQ(vehicle->maxPower, 60000.0f * c.expectedDrive / c.drive);
    EXPECT_FLOAT_EQ(vehicle->driveBalance, c.expectedBalance);
    EXPECT_EQ(body->drag() == 0.0f, c.dragFree);
    EXPECT_EQ(body->angularDrag() == 0.0f, c.dragFree);
    if (c.drive < 2000.0f) {
      EXPECT_TRUE(vehicle->wheels[2].drive);
      EXPECT_TRUE(vehicle->wheels[3].drive);
    }
  }
}

TEST_F(DriftTuneUpTest, SetsTheSlidingHandling) {
  vehicle->handlingBias = 0.3f;
  vehicle->centerOfMass = {0.0f, 0.4f, 0.1f};
  DriftTuneUp::Apply(*vehicle);
  EXPECT_FLOAT_EQ(vehicle->handlingBias, 0.47f);
  EXPECT_FLOAT_EQ(vehicle->tyreFriction, 1.0f);
  EXPECT_FLOAT_EQ(vehicle->antiRoll, 0.5f);
  EXPECT_FLOAT_EQ(vehicle->maxSteerAngle, 45.0f);
  EXPECT_EQ(vehicle->aeroDrag, 0.0f);
  EXPECT_EQ(vehicle->aeroDownforce, 0.0f);
  EXPECT_FALSE(vehicle->tractionControl);
  EXPECT_EQ(vehicle->brakeMode, engine::BrakeMode::SlipLimited);
  EXPECT_EQ(vehicle->handbrakeMode, engine::BrakeMode::SlipLimited);
  EXPECT_FLOAT_EQ(vehicle->maxBrakeSlip, 2.0f);
  EXPECT_FLOAT_EQ(vehicle->maxHandbrakeSlip, 2.0f);
  EXPECT_FLOAT_EQ(vehicle->centerOfMass.y, 0.45f);
  EXPECT_FLOAT_EQ(vehicle->centerOfMass.z, 0.1f);
  // The drift tyres in place of the package's own tyre model.
  EXPECT_EQ(vehicle->tyreSlip, engine::TyreSlip::Combined);
  EXPECT_FLOAT_EQ(vehicle->tyreSlideGrip, 0.55f);
  EXPECT_FLOAT_EQ(vehicle->differentialLock, 1.0f);
  EXPECT_FLOAT_EQ(vehicle->drivelineInertia, 2.0f);
  EXPECT_FLOAT_EQ(vehicle->driveRiseTime, 0.2f);
  for (const engine::VehicleWheel& wheel : vehicle->wheels) {
    // 20 % stiffer, the damper by the root of that (same damping ratio), the rest point kept.
    EXPECT_FLOAT_EQ(wheel.collider->suspensionSpring.spring, 42000.0f);
    EXPECT_NEAR(wheel.collider->suspensionSpring.damper, 4500.0f * std::sqrt(1.2f), 0.5f);
    EXPECT_FLOAT_EQ(wheel.collider->suspensionSpring.targetPosition, 0.5f);
  }
}

TEST_F(DriftTuneUpTest, ABiasAtOrAboveTheLimitAndSoftSpringsAreHandledByTheirRules) {
  vehicle->handlingBias = 0.4f;
  vehicle->wheels[0].collider->suspensionSpring = {10000.0f, 1000.0f, 0.3f};
  DriftTuneUp::Apply(*vehicle);
  EXPECT_FLOAT_EQ(vehicle->handlingBias, 0.4f);
  EXPECT_FLOAT_EQ(vehicle->wheels[0].collider->suspensionSpring.spring, 30000.0f);
  // The damper scaled with the root (1732) is below the floor of 3000.
  EXPECT_FLOAT_EQ(vehicle->wheels[0].collider->suspensionSpring.damper, 3000.0f);
  EXPECT_FLOAT_EQ(vehicle->wheels[0].collider->suspensionSpring.targetPosition, 0.3f);
}

TEST_F(DriftTuneUpTest, TheAddOnTunesTheCarOnItsFirstFrameAndACarWithoutOneIsLeftAlone) {
  auto* addOn = vehicle->gameObject()->AddComponent<DriftAddOn>();
  EXPECT_TRUE(vehicle->tractionControl);
  harness->Frames(1);
  EXPECT_EQ(addOn->vehicle.get(), vehicle);
  EXPECT_FALSE(vehicle->tractionControl);
  harness->Frames(3);
  EXPECT_FLOAT_EQ(vehicle->maxDriveForce, 3600.0f * 1.05f);  // once only

  auto* bare = GameObject::Create("no car")->AddComponent<DriftAddOn>();
  harness->Frames(1);
  EXPECT_EQ(bare->vehicle.get(), nullptr);
}

}  // namespace
}  // namespace game
