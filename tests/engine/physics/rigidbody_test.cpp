#include <cmath>

#include "physics_test_support.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

constexpr float kStep = 0.02f;

TEST_F(PhysicsTest, FallingBoxComesToRestOnTheGround) {
  Ground(0.0f);
  Rigidbody* box = DynamicBox("box", {0, 3, 0}, {1, 1, 1});
  Seconds(3.0f);
  EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
  EXPECT_NEAR(box->position().y, 0.5f, 0.02f);
  EXPECT_LT(glm::length(box->velocity()), 0.05f);
  EXPECT_NEAR(box->transform()->position().x, 0.0f, 1e-3f);
}

TEST_F(PhysicsTest, GravityAcceleratesOnlyBodiesThatUseIt) {
  Rigidbody* falling = DynamicBox("falling", {0, 100, 0});
  Rigidbody* floating = DynamicBox("floating", {5, 100, 0});
  floating->setUseGravity(false);
  Steps(25);
  EXPECT_NEAR(falling->velocity().y, -9.81f * 25 * kStep, 1e-3f);
  EXPECT_LT(falling->transform()->position().y, 99.0f);
  EXPECT_EQ(floating->velocity(), Vector3(0.0f));
  EXPECT_FLOAT_EQ(floating->transform()->position().y, 100.0f);
}

struct DragCase {
  float drag;
};

class DragTest : public PhysicsTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragTest, EachStepKeepsOneMinusDragTimesStep) {
  Rigidbody* body = DynamicBox("body", {0, 10, 0});
  body->setUseGravity(false);
  body->setDrag(GetParam().drag);
  body->setVelocity({10, 0, 0});
  Steps(50);
  float expected = 10.0f * std::pow(std::max(0.0f, 1.0f - GetParam().drag * kStep), 50.0f);
  EXPECT_NEAR(body->velocity().x, expected, 1e-3f + 1e-3f * expected);
  EXPECT_NEAR(body->velocity().y, 0.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Drags, DragTest, ::testing::Values(DragCase{0.0f}, DragCase{0.5f}, DragCase{3.0f}, DragCase{60.0f}));

struct ForceCase {
  ForceMode mode;
  float expectedSpeed;  // after one step, for 10 units on a body of 2 kg
};

class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ChangesVelocityByMode) {
  Rigidbody* body = DynamicBox("body", {0, 10, 0}, Vector3(1), 2.0f);
  body->setUseGravity(false);
  body->AddForce({10, 0, 0}, GetParam().mode);
  Steps(1);
  EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeed, 1e-4f);
  Steps(1);  // forces last one step; the velocity keeps
  EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeed, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 10.0f / 2.0f * kStep},
                                           ForceCase{ForceMode::Acceleration, 10.0f * kStep},
                                           ForceCase{ForceMode::Impulse, 5.0f},
                                           ForceCase{ForceMode::VelocityChange, 10.0f}));

TEST_F(PhysicsTest, TorqueAndOffCentreForcesTurnTheBody) {
  Rigidbody* central = DynamicBox("central", {0, 10, 0});
  Rigidbody* offCentre = DynamicBox("off", {10, 10, 0});
  Rigidbody* twisted = DynamicBox("twisted", {20, 10, 0});
  for (Rigidbody* b : {central, offCentre, twisted}) {
    b->setUseGravity(false);
    b->setAngularDrag(0.0f);
  }
  central->AddForceAtPosition({0, 0, 10}, central->worldCenterOfMass(), ForceMode::Impulse);
  offCentre->AddForceAtPosition({0, 0, 10}, offCentre->worldCenterOfMass() + Vector3(0.5f, 0, 0), ForceMode::Impulse);
  twisted->AddTorque({0, 2, 0}, ForceMode::VelocityChange);
  Steps(1);
  EXPECT_LT(glm::length(central->angularVelocity()), 1e-5f);
  EXPECT_NEAR(central->velocity().z, 10.0f, 1e-4f);
  // r x F = (0.5, 0, 0) x (0, 0, 10) points down.
  EXPECT_LT(offCentre->angularVelocity().y, -1.0f);
  EXPECT_NEAR(offCentre->velocity().z, 10.0f, 1e-4f);
  EXPECT_NEAR(twisted->angularVelocity().y, 2.0f, 1e-3f);
}

TEST_F(PhysicsTest, CentreOfMassFollowsCollidersUntilSet) {
  GameObject* root = GameObject::Create("body");
  root->transform()->setPosition({0, 10, 0});
  Box("heavy", {1, 0, 0}, {2, 1, 1}, root->transform());  // twice the volume of the light one
  Box("light", {-1, 0, 0}, {1, 1, 1}, root->transform());
  auto* body = root->AddComponent<Rigidbody>();
  body->setMass(3.0f);
  EXPECT_NEAR(body->centerOfMass().x, 1.0f / 3.0f, 1e-4f);
  EXPECT_NEAR(body->worldCenterOfMass().x, 1.0f / 3.0f, 1e-4f);

  body->setCenterOfMass({0, -0.5f, 0});
  EXPECT_NEAR(body->worldCenterOfMass().y, 9.5f, 1e-4f);
  body->setUseGravity(false);
  body->AddForceAtPosition({0, 0, 5}, {0, 9.5f, 0}, ForceMode::Impulse);
  Steps(1);
  EXPECT_LT(glm::length(body->angularVelocity()), 1e-4f);

  body->ResetCenterOfMass();
  EXPECT_NEAR(body->centerOfMass().x, 1.0f / 3.0f, 1e-3f);
  EXPECT_NEAR(body->centerOfMass().y, 0.0f, 1e-3f);
}

TEST_F(PhysicsTest, ConstraintsFreezeWorldAxes) {
  Rigidbody* body = DynamicBox("body", {0, 10, 0});
  body->setUseGravity(false);
  body->setConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation);
  body->AddForce({5, 5, 0}, ForceMode::VelocityChange);
  body->AddTorque({1, 1, 1}, ForceMode::VelocityChange);
  Steps(10);
  EXPECT_FLOAT_EQ(body->transform()->position().x, 0.0f);
  EXPECT_NEAR(body->transform()->position().y, 10.0f + 5.0f * 10 * kStep, 1e-3f);
  EXPECT_EQ(body->angularVelocity(), Vector3(0.0f));
}

// Drives a kinematic body along +x at a fixed speed from FixedUpdate.
class KinematicMover : public Component {
 public:
  Rigidbody* body = nullptr;
  float speed = 2.0f;
  void FixedUpdate() override { body->MovePosition(body->position() + Vector3(speed * Time::deltaTime, 0, 0)); }
};

TEST_F(PhysicsTest, KinematicBodyMovedByMovePositionPushesDynamicOnes) {
  Ground(0.0f);
  Rigidbody* pusher = DynamicBox("pusher", {-2, 0.5f, 0});
  pusher->setIsKinematic(true);
  pusher->gameObject()->AddComponent<KinematicMover>()->body = pusher;
  Rigidbody* crate = DynamicBox("crate", {0, 0.5f, 0});
  Seconds(2.0f);
  // The pusher went exactly where it was told; the crate was shoved ahead of it.
  EXPECT_NEAR(pusher->transform()->position().x, -2.0f + 2.0f * 2.0f, 1e-3f);
  EXPECT_NEAR(pusher->velocity().x, 2.0f, 1e-3f);
  EXPECT_GT(crate->transform()->position().x, pusher->transform()->position().x + 0.95f);
  EXPECT_NEAR(pusher->transform()->position().y, 0.5f, 1e-5f);
}

// Moves its object along +x by a fixed amount every physics step.
class Carrier : public Component {
 public:
  void FixedUpdate() override { transform()->Translate({0.1f, 0, 0}, Space::World); }
};

TEST_F(PhysicsTest, KinematicBodyFollowsTheObjectCarryingIt) {
  GameObject* carrier = GameObject::Create("carrier");
  carrier->AddComponent<Carrier>();
  Rigidbody* lift = Box("lift", {0, 0, 5}, {1, 1, 1}, carrier->transform())->gameObject()->AddComponent<Rigidbody>();
  lift->setIsKinematic(true);
  Steps(10);
  EXPECT_NEAR(lift->position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(lift->velocity().x, 0.1f / kStep, 1e-2f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({1, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.rigidbody(), lift);
}

TEST_F(PhysicsTest, MovingTheTransformTeleportsAndKeepsTheVelocity) {
  Rigidbody* body = DynamicBox("body", {0, 10, 0});
  body->setUseGravity(false);
  body->setVelocity({1, 0, 0});
  Steps(5);
  body->transform()->setPosition({50, 20, 0});
  Steps(1);
  EXPECT_NEAR(body->transform()->position().x, 50.0f + kStep, 1e-4f);
  EXPECT_NEAR(body->transform()->position().y, 20.0f, 1e-4f);
  EXPECT_NEAR(body->velocity().x, 1.0f, 1e-5f);
  body->setPosition({-5, 0, 0});
  EXPECT_EQ(body->transform()->position(), Vector3(-5, 0, 0));
}

// Records the x of a transform in FixedUpdate and in LateUpdate.
class PoseProbe : public Component {
 public:
  std::vector<float> fixed, late;
  void FixedUpdate() override { fixed.push_back(transform()->position().x); }
  void LateUpdate() override { late.push_back(transform()->position().x); }
};

TEST_F(PhysicsTest, InterpolationBlendsTheDrawnPoseBetweenSteps) {
  Rigidbody* body = DynamicBox("body", {0, 10, 0});
  body->setUseGravity(false);
  body->setInterpolation(RigidbodyInterpolation::Interpolate);
  body->setVelocity({1, 0, 0});
  auto* probe = body->gameObject()->AddComponent<PoseProbe>();
  World::Get().Step(kStep);         // one step: physics pose 0.02, blend at its end (alpha 0)
  World::Get().Step(kStep / 2.0f);  // no step: half-way between 0 and 0.02
  World::Get().Step(kStep / 2.0f);  // one step: physics pose 0.04
  ASSERT_EQ(probe->late.size(), 3u);
  EXPECT_NEAR(probe->late[0], 0.0f, 1e-5f);
  EXPECT_NEAR(probe->late[1], 0.01f, 1e-5f);
  EXPECT_NEAR(probe->late[2], 0.02f, 1e-5f);
  // Fixed steps see the physics pose, not the drawn one.
  ASSERT_EQ(probe->fixed.size(), 2u);
  EXPECT_NEAR(probe->fixed[1], 0.02f, 1e-5f);
  EXPECT_NEAR(body->position().x, 0.04f, 1e-5f);
}

TEST_F(PhysicsTest, RestingBodySleepsAndWakesOnForce) {
  Ground(0.0f);
  Rigidbody* box = DynamicBox("box", {0, 0.5f, 0});
  Seconds(4.0f);
  EXPECT_TRUE(box->IsSleeping());
  box->AddForce({0, 0, 5}, ForceMode::Impulse);
  EXPECT_FALSE(box->IsSleeping());
  Steps(5);
  EXPECT_GT(box->transform()->position().z, 0.1f);
  box->Sleep();
  EXPECT_TRUE(box->IsSleeping());
  EXPECT_EQ(box->velocity(), Vector3(0.0f));
}

TEST_F(PhysicsTest, CollidersOnChildObjectsFormOneBody) {
  Ground(0.0f);
  GameObject* root = GameObject::Create("cart");
  root->transform()->setPosition({0, 2, 0});
  auto* body = root->AddComponent<Rigidbody>();
  body->setMass(10.0f);
  Box("left", {-1, 0, 0}, {1, 1, 1}, root->transform());
  Box("right", {1, 0, 0}, {1, 1, 1}, root->transform());
  Seconds(3.0f);
  // Both parts rest on the ground, level, and the body never fell between them.
  EXPECT_NEAR(root->transform()->position().y, 0.5f, 0.02f);
  EXPECT_NEAR(root->transform()->Find("left")->position().y, 0.5f, 0.02f);
  EXPECT_NEAR(root->transform()->Find("right")->position().y, 0.5f, 0.02f);
  EXPECT_NEAR(body->worldCenterOfMass().x, 0.0f, 1e-3f);

  // A part added later joins the body and moves its centre of mass.
  Box("nose", {0, 0, 3}, {1, 1, 1}, root->transform());
  EXPECT_NEAR(body->centerOfMass().z, 1.0f, 1e-3f);
  Seconds(1.0f);
  EXPECT_NEAR(root->transform()->Find("nose")->position().y, 0.5f, 0.02f);
}

}  // namespace
