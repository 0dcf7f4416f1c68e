#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>

#include "engine/physics/wheel_collider.h"
#include "physics_test_support.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

// A wheel locked by its brake skids at a slip past the curve's peak, where the tyre force no
// longer grows with the slip. Released at a low speed, a light wheel must spin back up to the
// rolling speed and stop there, not swing past it to one side and back each step.
struct ReleaseCase {
  float wheelMass;  // kg: the lighter, the more one step of tyre torque spins it
  float speed;      // m/s when the brakes let go
};

void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.wheelMass << " kg wheels at " << c.speed << " m/s"; }

class WheelBrakeRelease : public PhysicsTest, public ::testing::WithParamInterface<ReleaseCase> {
 protected:
  static constexpr float kRadius = 0.35f;

  // A 1000 kg box on four default wheels, come to rest on a flat floor.
  void SetUp() override {
    PhysicsTest::SetUp();
    Ground();
    GameObject* car = GameObject::Create("car");
    car->transform()->setPosition({0, 1.2f, 0});
    car->AddComponent<BoxCollider>()->setSize({1.6f, 0.5f, 3.6f});
    body = car->AddComponent<Rigidbody>();
    body->setMass(1000.0f);
    body->setCenterOfMass({0, -0.3f, 0});
    for (std::size_t i = 0; i < wheels.size(); ++i) {
      GameObject* w = GameObject::Create("wheel" + std::to_string(i), car->transform());
      w->transform()->setLocalPosition({i % 2 == 0 ? -0.8f : 0.8f, -0.3f, i < 2 ? 1.3f : -1.3f});
      wheels[i] = w->AddComponent<WheelCollider>();
      wheels[i]->radius = kRadius;
      wheels[i]->mass = GetParam().wheelMass;
    }
    Seconds(2.0f);
  }

  Rigidbody* body = nullptr;
  std::array<WheelCollider*, 4> wheels{};
};

TEST_P(WheelBrakeRelease, FreeWheelSpinsUpToRollingWithoutSwinging) {
  for (WheelCollider* w : wheels) w->brakeTorque = 5000.0f;
  Steps(1);
  body->setVelocity({0, 0, GetParam().speed});
  Steps(3);  // skidding on locked wheels
  WheelHit hit;
  ASSERT_TRUE(wheels[0]->GetGroundHit(hit));
  ASSERT_LT(hit.forwardSlip, -wheels[0]->forwardFriction.extremumSlip) << "not past the curve's peak";

  for (WheelCollider* w : wheels) w->brakeTorque = 0.0f;
  // Rolling forwards the wheels never spin backwards, nor faster than the ground passes; once
  // they roll, the body coasts smoothly, without a step-to-step shudder.
  float slowestSpin = 0.0f;   // rpm
  float mostSlip = -1.0f;
  float worstShudder = 0.0f;  // m/s change of speed in one step
  float previousSpeed = body->velocity().z;
  for (int step = 0; step < 50; ++step) {
    Steps(1);
    for (WheelCollider* w : wheels) {
      ASSERT_TRUE(w->GetGroundHit(hit));
      slowestSpin = std::min(slowestSpin, w->rpm());
      mostSlip = std::max(mostSlip, hit.forwardSlip);
    }
    float speed = body->velocity().z;
    if (step >= 10) worstShudder = std::max(worstShudder, std::fabs(speed - previousSpeed));
    previousSpeed = speed;
  }
  EXPECT_GE(slowestSpin, 0.0f);
  EXPECT_LT(mostSlip, 0.02f);
  EXPECT_LT(worstShudder, 0.005f);
  float rolling = body->velocity().z / kRadius * 60.0f / (2.0f * mathf::Pi);
  for (WheelCollider* w : wheels) EXPECT_NEAR(w->rpm(), rolling, 0.03f * rolling);
}

INSTANTIATE_TEST_SUITE_P(Releases, WheelBrakeRelease,
                         ::testing::Values(ReleaseCase{20.0f, 1.0f}, ReleaseCase{20.0f, 1.5f},
                                           ReleaseCase{20.0f, 2.0f}, ReleaseCase{8.0f, 1.0f},
                                           ReleaseCase{8.0f, 3.0f}));

}  // namespace
