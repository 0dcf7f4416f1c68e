#include <algorithm>

#include "engine/core/log.h"
#include "physics_test_support.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

TEST_F(PhysicsTest, ResetEmptiesTheWorldAndRestoresTheSettings) {
  Box("wall", {0, 0, 5}, {1, 1, 1});
  Physics::setGravity({0, -1, 0});
  Physics::IgnoreLayerCollision(3, 4);
  Physics::queriesHitTriggers = false;
  Physics::autoSyncTransforms = true;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));

  World::Get().Reset();
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
  EXPECT_TRUE(Physics::queriesHitTriggers);
  EXPECT_FALSE(Physics::autoSyncTransforms);
}

TEST_F(PhysicsTest, GravityCanBeChangedWhileBodiesFall) {
  Rigidbody* body = DynamicBox("body", {0, 10, 0});
  Steps(10);
  Physics::setGravity({0, 0, 5});
  Vector3 before = body->velocity();
  Steps(10);
  EXPECT_NEAR(body->velocity().y, before.y, 1e-4f);
  EXPECT_NEAR(body->velocity().z, 5.0f * 10 * 0.02f, 1e-3f);
}

TEST_F(PhysicsTest, BadLayersAreRefusedWithAWarning) {
  int warnings = 0;
  Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
  Physics::IgnoreLayerCollision(3, 32);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(-1, 0));
  EXPECT_EQ(Physics::GetLayerCollisionMask(40), 0u);
  Log::SetSink(previous);
  EXPECT_EQ(warnings, 3);
  for (int layer = 0; layer < Layers::Count; ++layer) EXPECT_EQ(Physics::GetLayerCollisionMask(layer), Layers::All);
}

struct MaterialCase {
  PhysicMaterial material;
  float bounceHeight;  // highest point after the first landing, of a ball dropped from 2 m
  float slideSpeed;    // of a box launched at 5 m/s, one second later
};

class MaterialTest : public PhysicsTest, public ::testing::WithParamInterface<MaterialCase> {};

TEST_P(MaterialTest, BouncinessAndFrictionAverageOverBothSurfaces) {
  BoxCollider* ground = Ground(0.0f);
  ground->setMaterial(GetParam().material);
  GameObject* ball = GameObject::Create("ball");
  ball->transform()->setPosition({0, 2, 0});
  auto* sphere = ball->AddComponent<SphereCollider>();
  sphere->setMaterial(GetParam().material);
  ball->AddComponent<Rigidbody>();
  Rigidbody* crate = DynamicBox("crate", {5, 0.5f, 0});
  crate->GetComponent<BoxCollider>()->setMaterial(GetParam().material);
  crate->setVelocity({0, 0, 5});

  float highest = 0;
  bool landed = false;
  for (int i = 0; i < 100; ++i) {
    Steps(1);
    float y = ball->transform()->position().y;
    landed = landed || y < 0.55f;  // the ball's centre is half a metre above the ground at rest
    if (landed) highest = std::max(highest, y);
  }
  EXPECT_NEAR(highest, GetParam().bounceHeight, 0.25f);
  EXPECT_NEAR(crate->velocity().z, GetParam().slideSpeed, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Materials, MaterialTest,
                         ::testing::Values(MaterialCase{{0.0f, 0.0f}, 0.5f, 5.0f},  // no friction, no bounce
                                           MaterialCase{{1.0f, 0.8f}, 0.5f + 1.5f * 0.64f, 0.0f}));

}  // namespace
