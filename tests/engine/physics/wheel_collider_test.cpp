#include <array>
#include <cmath>
#include <numeric>

#include "engine/physics/sprung_mass.h"
#include "engine/physics/wheel_collider.h"
#include "physics_test_support.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

struct CurveCase {
  WheelFrictionCurve curve;
  float slip;
  float value;
};

class FrictionCurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(FrictionCurveTest, RisesToTheExtremumThenEasesToTheAsymptote) {
  EXPECT_NEAR(GetParam().curve.Evaluate(GetParam().slip), GetParam().value, 1e-5f);
}

const WheelFrictionCurve kForward{};  // 0.4 / 1, 0.8 / 0.5, stiffness 1
const WheelFrictionCurve kStiff{0.4f, 1.0f, 0.8f, 0.5f, 2.0f};
const WheelFrictionCurve kZero{0, 0, 0, 0, 0};

INSTANTIATE_TEST_SUITE_P(Curves, FrictionCurveTest,
                         ::testing::Values(CurveCase{kForward, 0.0f, 0.0f}, CurveCase{kForward, 0.2f, 0.5f},
                                           CurveCase{kForward, 0.4f, 1.0f}, CurveCase{kForward, 0.6f, 0.75f},
                                           CurveCase{kForward, 0.8f, 0.5f}, CurveCase{kForward, 5.0f, 0.5f},
                                           CurveCase{kForward, -0.2f, -0.5f}, CurveCase{kStiff, 0.4f, 2.0f},
                                           CurveCase{kStiff, 3.0f, 1.0f}, CurveCase{kZero, 0.3f, 0.0f},
                                           CurveCase{kZero, -9.0f, 0.0f}));

TEST(FrictionCurve, PeakAndSlopeFollowTheSegments) {
  EXPECT_FLOAT_EQ(kForward.Peak(), 1.0f);
  EXPECT_FLOAT_EQ(kStiff.Peak(), 2.0f);
  EXPECT_FLOAT_EQ(kZero.Peak(), 0.0f);
  EXPECT_FLOAT_EQ(kForward.Slope(0.1f), 2.5f);
  EXPECT_LT(kForward.Slope(0.6f), 0.0f);
  EXPECT_FLOAT_EQ(kForward.Slope(2.0f), 0.0f);
}

struct SplitCase {
  std::vector<Vector2> offsets;
  std::vector<float> shares;  // of a 1000 kg body
};

class SprungMassTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SprungMassTest, SharesAddUpAndBalanceAboutTheCentre) {
  std::vector<float> shares = SplitSprungMass(1000.0f, GetParam().offsets);
  ASSERT_EQ(shares.size(), GetParam().shares.size());
  for (std::size_t i = 0; i < shares.size(); ++i) EXPECT_NEAR(shares[i], GetParam().shares[i], 0.05f) << i;
  EXPECT_NEAR(std::accumulate(shares.begin(), shares.end(), 0.0f), shares.empty() ? 0.0f : 1000.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Splits, SprungMassTest,
    ::testing::Values(
        // Four wheels around the centre.
        SplitCase{{{-0.8f, 1.3f}, {0.8f, 1.3f}, {-0.8f, -1.3f}, {0.8f, -1.3f}}, {250, 250, 250, 250}},
        // Centre a quarter of the wheelbase ahead of the middle: the front carries 3/4.
        SplitCase{{{-0.8f, 0.5f}, {0.8f, 0.5f}, {-0.8f, -1.5f}, {0.8f, -1.5f}}, {375, 375, 125, 125}},
        // Two wheels in a line balance along it; one carries all.
        SplitCase{{{0, 1}, {0, -3}}, {750, 250}}, SplitCase{{{2, 2}}, {1000}},
        // A centre behind both axles: the front would lift, so the rear takes everything.
        SplitCase{{{0, 1}, {0, 0.5f}}, {0, 1000}}));

// A 1000 kg box on four wheels, anchors 0.3 m below its middle, 2.6 m wheelbase, 1.6 m track.
struct RigSetup {
  float target = 0.5f;
  float travel = 0.3f;
  Vector3 centerOfMass{0, -0.3f, 0};
};

class WheelRig : public PhysicsTest {
 protected:
  static constexpr float kRadius = 0.35f;
  static constexpr float kAnchorY = -0.3f;
  static constexpr float kMass = 1000.0f;

  void Build(const RigSetup& rig = {}, float groundTop = 0.0f) {
    Ground(groundTop);
    car = GameObject::Create("car");
    car->transform()->setPosition({0, groundTop + 1.2f, 0});
    car->AddComponent<BoxCollider>()->setSize({1.6f, 0.5f, 3.6f});
    body = car->AddComponent<Rigidbody>();
    body->setMass(kMass);
    body->setCenterOfMass(rig.centerOfMass);
    const std::array<Vector3, 4> anchors{Vector3{-0.8f, kAnchorY, 1.3f}, Vector3{0.8f, kAnchorY, 1.3f},
                                         Vector3{-0.8f, kAnchorY, -1.3f}, Vector3{0.8f, kAnchorY, -1.3f}};
    for (std::size_t i = 0; i < anchors.size(); ++i) {
      GameObject* w = GameObject::Create("wheel" + std::to_string(i), car->transform());
      w->transform()->setLocalPosition(anchors[i]);
      WheelCollider* wheel = w->AddComponent<WheelCollider>();
      wheel->radius = kRadius;
      wheel->suspensionDistance = rig.travel;
      wheel->suspensionSpring = {35000.0f, 4500.0f, rig.target};
      wheels[i] = wheel;
    }
  }
  static float RestHeight(const RigSetup& rig, float groundTop = 0.0f) {
    return groundTop + kRadius + rig.travel * (1.0f - rig.target) - kAnchorY;
  }
  void Drive(float front, float rear) {
    for (std::size_t i = 0; i < 4; ++i) wheels[i]->motorTorque = i < 2 ? front : rear;
  }
  void Brake(float torque) {
    for (WheelCollider* w : wheels) w->brakeTorque = torque;
  }
  void Steer(float degrees) {
    wheels[0]->steerAngle = degrees;
    wheels[1]->steerAngle = degrees;
  }
  float Speed() const { return glm::length(body->velocity()); }

  GameObject* car = nullptr;
  Rigidbody* body = nullptr;
  std::array<WheelCollider*, 4> wheels{};
};

class WheelRigRest : public WheelRig, public ::testing::WithParamInterface<RigSetup> {};

TEST_P(WheelRigRest, SettlesLevelAtTheSuspensionTarget) {
  Build(GetParam());
  Seconds(4.0f);
  EXPECT_NEAR(car->transform()->position().y, RestHeight(GetParam()), 0.01f);
  EXPECT_NEAR(car->transform()->up().y, 1.0f, 1e-4f);
  EXPECT_NEAR(car->transform()->forward().y, 0.0f, 5e-3f);
  float load = 0;
  for (WheelCollider* w : wheels) {
    ASSERT_TRUE(w->isGrounded());
    WheelHit hit;
    ASSERT_TRUE(w->GetGroundHit(hit));
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    EXPECT_EQ(hit.collider->gameObject()->name, "ground");
    load += hit.force;
    Vector3 center;
    Quaternion rotation;
    w->GetWorldPose(center, rotation);
    EXPECT_NEAR(center.y, kRadius, 0.01f);  // the drawn wheel sits on the ground
  }
  EXPECT_NEAR(load, kMass * 9.81f, 0.01f * kMass * 9.81f);
}

INSTANTIATE_TEST_SUITE_P(Springs, WheelRigRest,
                         ::testing::Values(RigSetup{}, RigSetup{0.2f, 0.4f}, RigSetup{0.8f, 0.25f},
                                           RigSetup{0.5f, 0.3f, {0, -0.3f, 0.6f}}));

TEST_F(WheelRig, MotorTorqueDrivesForwardAndBrakesStopIt) {
  Build();
  Seconds(1.5f);
  Drive(400, 400);
  Seconds(1.5f);
  EXPECT_GT(body->velocity().z, 5.0f);
  EXPECT_LT(std::fabs(body->velocity().x), 0.05f);
  EXPECT_GT(car->transform()->position().z, 3.0f);
  EXPECT_GT(wheels[0]->rpm(), 0.0f);

  // Coasting, the tyres roll with the ground.
  Drive(0, 0);
  Seconds(0.5f);
  float rolling = body->velocity().z / kRadius * 60.0f / (2.0f * mathf::Pi);
  for (WheelCollider* w : wheels) EXPECT_NEAR(w->rpm(), rolling, 0.03f * rolling);

  Brake(1500);
  Seconds(3.0f);
  EXPECT_LT(Speed(), 0.02f);
  EXPECT_EQ(wheels[2]->rpm(), 0.0f);
  float stoppedAt = car->transform()->position().z;
  Seconds(1.0f);
  EXPECT_NEAR(car->transform()->position().z, stoppedAt, 0.01f);
}

TEST_F(WheelRig, RestingCarSleepsUntilItIsDrivenOrSteered) {
  Build();
  Seconds(5.0f);
  EXPECT_TRUE(body->IsSleeping());
  EXPECT_TRUE(wheels[0]->isGrounded());
  Steer(10);
  Steps(1);
  EXPECT_FALSE(body->IsSleeping());
  Seconds(4.0f);
  ASSERT_TRUE(body->IsSleeping());
  Drive(0, 200);
  Seconds(1.0f);
  EXPECT_GT(body->velocity().z, 0.5f);
}

class WheelRigSteer : public WheelRig, public ::testing::WithParamInterface<float> {};

TEST_P(WheelRigSteer, TurnsTowardsTheSteeringSide) {
  float steer = GetParam();
  float side = steer > 0 ? 1.0f : -1.0f;  // positive steers right, towards +x
  Build();
  Seconds(1.0f);
  Drive(0, 300);
  Steer(steer);
  Seconds(3.0f);
  EXPECT_GT(side * car->transform()->forward().x, 0.3f);
  EXPECT_GT(side * car->transform()->position().x, 0.5f);
  EXPECT_GT(side * body->angularVelocity().y, 0.1f);
  EXPECT_NEAR(car->transform()->up().y, 1.0f, 0.02f);  // upright
  Vector3 center;
  Quaternion rotation;
  wheels[0]->GetWorldPose(center, rotation);
  Vector3 drawnHeading = rotation * Vector3(1, 0, 0);  // the axle, free of the spin
  EXPECT_NEAR(glm::dot(drawnHeading, car->transform()->forward()), -std::sin(steer * mathf::Deg2Rad), 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Steering, WheelRigSteer, ::testing::Values(20.0f, -20.0f));

struct SlideCase {
  bool zeroCurves;
  float lateralSpeedLeft;  // of 2 m/s after one second
};

class WheelRigSlide : public WheelRig, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(WheelRigSlide, OnlyCurvesWithGripResistASideSlide) {
  Build();
  Seconds(2.0f);
  if (GetParam().zeroCurves) {
    for (WheelCollider* w : wheels) w->forwardFriction = w->sidewaysFriction = {0, 0, 0, 0, 0};
  }
  body->setVelocity({2, 0, 0});
  Seconds(1.0f);
  EXPECT_NEAR(body->velocity().x, GetParam().lateralSpeedLeft, 0.05f);
  WheelHit hit;
  ASSERT_TRUE(wheels[0]->GetGroundHit(hit));
  EXPECT_GT(hit.force, 1000.0f);  // the suspension still carries the body
}

INSTANTIATE_TEST_SUITE_P(Curves, WheelRigSlide, ::testing::Values(SlideCase{true, 2.0f}, SlideCase{false, 0.0f}));

// A sideways slide of 3 m/s with the rear wheels spun up under a strong motor: the lateral
// speed left after half a second, by how the tyres combine their two slips. Without the motor
// both ways give the same grip; spinning, the combined slip lets the rear slide on.
struct CombinedCase {
  TyreSlip mode;
  float rearMotor;
};

class WheelRigCombined : public WheelRig {
 protected:
  float SlideLeft(const CombinedCase& c) {
    World::Get().Reset();
    Build();
    Seconds(2.0f);
    for (WheelCollider* w : wheels) w->tyreSlip = c.mode;
    Drive(0, c.rearMotor);
    body->setVelocity({3, 0, 0});
    Seconds(0.5f);
    return body->velocity().x;
  }
};

TEST_F(WheelRigCombined, ASpinningTyreLosesSideGripOnlyWhenTheSlipsAreCombined) {
  const float separateRolling = SlideLeft({TyreSlip::Separate, 0.0f});
  const float combinedRolling = SlideLeft({TyreSlip::Combined, 0.0f});
  const float separateSpinning = SlideLeft({TyreSlip::Separate, 1500.0f});
  const float combinedSpinning = SlideLeft({TyreSlip::Combined, 1500.0f});
  EXPECT_NEAR(combinedRolling, separateRolling, 0.05f);
  EXPECT_LT(separateSpinning, 0.3f);  // the spinning rear still holds the slide
  EXPECT_GT(combinedSpinning, separateSpinning + 0.5f);
  WheelHit hit;
  ASSERT_TRUE(wheels[2]->GetGroundHit(hit));
  EXPECT_GT(hit.forwardSlip, 0.5f);  // the rear really spins
}

TEST_F(WheelRig, AirborneWheelsHangAtFullTravelAndSpinFreely) {
  Build({}, -100.0f);
  car->transform()->setPosition({0, 10, 0});
  Drive(50, 50);
  Steps(10);
  WheelHit hit;
  EXPECT_FALSE(wheels[0]->isGrounded());
  EXPECT_FALSE(wheels[0]->GetGroundHit(hit));
  Vector3 center;
  Quaternion rotation;
  wheels[0]->GetWorldPose(center, rotation);
  Vector3 anchor = wheels[0]->transform()->position();
  EXPECT_NEAR(anchor.y - center.y, 0.3f, 1e-4f);
  EXPECT_GT(wheels[0]->rpm(), 10.0f);
  Drive(0, 0);
  Brake(100);
  Steps(10);
  EXPECT_EQ(wheels[0]->rpm(), 0.0f);
}

}  // namespace
