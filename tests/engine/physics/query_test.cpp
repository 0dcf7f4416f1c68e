#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/mesh_collider.h"
#include "physics_test_support.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

const Vector3 kForward{0, 0, 1};

TEST_F(PhysicsTest, RaycastReportsTheNearestSurface) {
  BoxCollider* nearBox = Box("near", {0, 0, 5}, {1, 1, 1});
  Box("far", {0, 0, 10}, {1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward * 3.0f, hit));
  EXPECT_EQ(hit.collider, nearBox);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
  EXPECT_EQ(hit.transform(), nearBox->transform());
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForward, hit, 4.0f));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, hit));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3(0.0f), hit));
}

struct FilterCase {
  const char* name;
  QueryTriggerInteraction triggers;
  bool globalHitsTriggers;
  LayerMask mask;
  const char* expected;  // nearest hit, or "" for none
};

class RaycastFilterTest : public PhysicsTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(RaycastFilterTest, TriggersAndLayersDecideWhatIsHit) {
  // Along +z: a trigger, a wall on layer 2 (skipped by default), a wall on layer 5.
  Box("trigger", {0, 0, 2}, {1, 1, 1})->setIsTrigger(true);
  Box("ignored", {0, 0, 4}, {1, 1, 1})->gameObject()->layer = Layers::IgnoreRaycast;
  Box("wall", {0, 0, 6}, {1, 1, 1})->gameObject()->layer = 5;
  Physics::queriesHitTriggers = GetParam().globalHitsTriggers;
  RaycastHit hit;
  bool found = Physics::Raycast({0, 0, 0}, kForward, hit, 100.0f, GetParam().mask, GetParam().triggers);
  EXPECT_EQ(found ? hit.collider->gameObject()->name : std::string(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Filters, RaycastFilterTest,
    ::testing::Values(FilterCase{"global", QueryTriggerInteraction::UseGlobal, true, Layers::DefaultRaycast, "trigger"},
                      FilterCase{"globalOff", QueryTriggerInteraction::UseGlobal, false, Layers::DefaultRaycast, "wall"},
                      FilterCase{"ignore", QueryTriggerInteraction::Ignore, true, Layers::DefaultRaycast, "wall"},
                      FilterCase{"collide", QueryTriggerInteraction::Collide, false, Layers::DefaultRaycast, "trigger"},
                      FilterCase{"allLayers", QueryTriggerInteraction::Ignore, true, Layers::All, "ignored"},
                      FilterCase{"onlyDefault", QueryTriggerInteraction::Ignore, true, Layers::Bit(0), ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A body with two parts in front of a wall, as the driving camera sees the car.
class CarInFrontOfWall : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    car = GameObject::Create("car");
    car->transform()->setPosition({0, 0, 3});
    body = car->AddComponent<Rigidbody>();
    body->setIsKinematic(true);
    hood = Box("hood", {0, 0, -0.5f}, {1, 1, 1}, car->transform());
    cabin = Box("cabin", {0, 0, 0.5f}, {1, 1, 1}, car->transform());
    wall = Box("wall", {0, 0, 10}, {4, 4, 1});
  }
  GameObject* car = nullptr;
  Rigidbody* body = nullptr;
  BoxCollider* hood = nullptr;
  BoxCollider* cabin = nullptr;
  BoxCollider* wall = nullptr;
};

TEST_F(CarInFrontOfWall, RaycastNamesThePartOfABodyAndSkipsWhatItIsTold) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
  EXPECT_EQ(hit.collider, hood);
  EXPECT_EQ(hit.rigidbody(), body);
  EXPECT_EQ(hit.transform(), car->transform());
  EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);

  QueryFilter skipHood;
  skipHood.ignore = {hood};
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit, kInfiniteDistance, skipHood));
  EXPECT_EQ(hit.collider, cabin);

  QueryFilter skipCar;
  skipCar.ignoreBody = body;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit, kInfiniteDistance, skipCar));
  EXPECT_EQ(hit.collider, wall);
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
}

TEST_F(CarInFrontOfWall, RaycastAllListsEveryColliderNearestFirst) {
  std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, 0}, kForward);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider, hood);
  EXPECT_EQ(hits[1].collider, cabin);
  EXPECT_EQ(hits[2].collider, wall);
  EXPECT_NEAR(hits[1].distance, 3.0f, 1e-3f);
  EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, kForward, 1.0f).empty());
}

TEST_F(CarInFrontOfWall, SphereCastStopsWhereTheSphereTouches) {
  QueryFilter skipCar;
  skipCar.ignore = {hood, cabin};
  RaycastHit hit;
  // From inside the car, as the camera sweeps out of it.
  ASSERT_TRUE(Physics::SphereCast({0, 0, 3}, 0.5f, kForward, hit, kInfiniteDistance, skipCar));
  EXPECT_EQ(hit.collider, wall);
  EXPECT_NEAR(hit.distance, 9.5f - 3.0f - 0.5f, 0.01f);
  EXPECT_NEAR(hit.point.z, 9.5f, 0.01f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  // A sphere that starts inside the car passes out of it when nothing is skipped.
  ASSERT_TRUE(Physics::SphereCast({0, 0, 3}, 0.5f, kForward, hit));
  EXPECT_EQ(hit.collider, wall);
  // Offset sideways, a thin ray misses the wall's edge but the sphere does not.
  EXPECT_FALSE(Physics::Raycast({2.3f, 0, 8}, kForward, hit, 5.0f));
  EXPECT_TRUE(Physics::SphereCast({2.3f, 0, 8}, 0.5f, kForward, hit, 5.0f));
}

TEST_F(CarInFrontOfWall, OverlapSphereFindsEachColliderOnce) {
  std::vector<Collider*> found = Physics::OverlapSphere({0, 0, 3}, 1.2f);
  std::sort(found.begin(), found.end());
  std::vector<Collider*> expected{hood, cabin};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(found, expected);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 10}, 0.2f), std::vector<Collider*>{wall});
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 6}, 0.5f).empty());
}

TEST_F(PhysicsTest, QueriesSeeNewCollidersAtOnceAndMovedOnesAfterASync) {
  RaycastHit hit;
  BoxCollider* box = Box("box", {0, 0, 5}, {1, 1, 1});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
  box->transform()->setPosition({0, 0, 8});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
  Physics::autoSyncTransforms = true;
  box->transform()->setPosition({0, 0, 3});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
  box->setSize({1, 1, 3});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
  EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
}

TEST_F(PhysicsTest, MeshCollidersCollideAsTrianglesOrAsHulls) {
  // A 20 x 20 floor of two triangles, and a falling tetrahedron-shaped body.
  auto* floor = GameObject::Create("floor")->AddComponent<MeshCollider>();
  floor->SetMesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}, {0, 2, 1, 0, 3, 2});
  GameObject* rock = GameObject::Create("rock");
  rock->transform()->setPosition({0, 3, 0});
  auto* hull = rock->AddComponent<MeshCollider>();
  hull->setConvex(true);
  hull->SetMesh({{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0, 0, 0.5f}, {0, 1, 0}});
  rock->AddComponent<Rigidbody>();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({3, 5, 3}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, floor);
  EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
  Seconds(2.0f);
  EXPECT_NEAR(rock->transform()->position().y, 0.0f, 0.03f);

  // Broken meshes take no part, and say so instead of failing.
  std::vector<std::string> warnings;
  Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  auto* broken = GameObject::Create("broken")->AddComponent<MeshCollider>();
  broken->SetMesh({{0, 10, 0}, {1, 10, 0}}, {0, 1, 7});
  EXPECT_FALSE(Physics::Raycast({0.5f, 20, 0}, {0, -1, 0}, hit, 15.0f));
  Log::SetSink(previous);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("'broken'"), std::string::npos);
}

}  // namespace
