#include <algorithm>

#include "physics_test_support.h"

using namespace engine;
using physics_test::ContactLog;
using physics_test::PhysicsTest;

namespace {

std::vector<std::string> Events(std::initializer_list<const char*> list) { return {list.begin(), list.end()}; }

// A ball gliding along +x without gravity.
Rigidbody* Glider(const std::string& name, const Vector3& from, float speed) {
  GameObject* ball = GameObject::Create(name);
  ball->transform()->setPosition(from);
  ball->AddComponent<SphereCollider>()->setRadius(0.25f);
  auto* body = ball->AddComponent<Rigidbody>();
  body->setUseGravity(false);
  body->setVelocity({speed, 0, 0});
  return body;
}

TEST_F(PhysicsTest, TriggerReportsEnterAndExitOnceWithTheOtherCollider) {
  BoxCollider* gate = Box("gate", {0, 0, 0}, {1, 2, 2});
  gate->setIsTrigger(true);
  auto* gateLog = gate->gameObject()->AddComponent<ContactLog>();
  Rigidbody* ball = Glider("ball", {-3, 0, 0}, 5.0f);
  auto* ballLog = ball->gameObject()->AddComponent<ContactLog>();
  Seconds(0.6f);
  EXPECT_EQ(gateLog->events, Events({"enter ball"}));
  Seconds(0.8f);
  EXPECT_EQ(gateLog->events, Events({"enter ball", "exit ball"}));
  EXPECT_EQ(ballLog->events, Events({"enter gate", "exit gate"}));
  // A trigger does not push: the ball kept its speed.
  EXPECT_NEAR(ball->velocity().x, 5.0f, 1e-4f);
}

TEST_F(PhysicsTest, TriggerSeesEachColliderOfABodyAndTellsTheBodysObject) {
  BoxCollider* bay = Box("bay", {0, 0, 0}, {1, 2, 2});
  bay->setIsTrigger(true);
  auto* bayLog = bay->gameObject()->AddComponent<ContactLog>();
  GameObject* car = GameObject::Create("car");
  car->transform()->setPosition({-4, 0, 0});
  Box("front", {0.4f, 0, 0}, {0.5f, 0.5f, 0.5f}, car->transform());
  Box("back", {-0.4f, 0, 0}, {0.5f, 0.5f, 0.5f}, car->transform());
  auto* body = car->AddComponent<Rigidbody>();
  body->setUseGravity(false);
  body->setVelocity({5, 0, 0});
  auto* carLog = car->AddComponent<ContactLog>();
  Seconds(0.65f);  // the front part is in, the back one not yet
  EXPECT_EQ(bayLog->events, Events({"enter front"}));
  Seconds(0.15f);  // both are in
  EXPECT_EQ(bayLog->events, Events({"enter front", "enter back"}));
  Seconds(0.15f);  // the front has left, the back is still in
  EXPECT_EQ(bayLog->events, Events({"enter front", "enter back", "exit front"}));
  Seconds(1.0f);
  EXPECT_EQ(bayLog->events, Events({"enter front", "enter back", "exit front", "exit back"}));
  EXPECT_EQ(carLog->events, Events({"enter bay", "enter bay", "exit bay", "exit bay"}));
}

TEST_F(PhysicsTest, CollisionEnterFiresOncePerNewContactAndNamesTheOtherSide) {
  BoxCollider* ground = Ground(0.0f);
  ground->gameObject()->tag = "engel";
  auto* groundLog = ground->gameObject()->AddComponent<ContactLog>();
  Rigidbody* box = DynamicBox("box", {0, 2, 0});
  auto* boxLog = box->gameObject()->AddComponent<ContactLog>();
  Seconds(2.0f);
  ASSERT_EQ(boxLog->events, Events({"collision ground"}));
  EXPECT_EQ(groundLog->events, Events({"collision box"}));

  const Collision& hit = boxLog->collisions.front();
  EXPECT_TRUE(hit.CompareTag("engel"));
  EXPECT_EQ(hit.collider, ground);
  EXPECT_EQ(hit.gameObject, ground->gameObject());
  EXPECT_EQ(hit.rigidbody, nullptr);
  // The ground came up at the box at about the speed of a 1.5 m fall.
  EXPECT_NEAR(hit.relativeVelocity.y, std::sqrt(2 * 9.81f * 1.5f), 0.3f);
  ASSERT_GT(hit.contactCount(), 0);
  EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-3f);
  EXPECT_NEAR(hit.GetContact(0).point.y, 0.0f, 0.05f);
  EXPECT_EQ(hit.GetContact(0).thisCollider, box->GetComponent<Collider>());
  EXPECT_EQ(groundLog->collisions.front().rigidbody, box);
  EXPECT_NEAR(groundLog->collisions.front().GetContact(0).normal.y, -1.0f, 1e-3f);

  // Sliding along the ground is the same contact; a new landing is a new one.
  box->setVelocity({3, 0, 0});
  Seconds(1.0f);
  EXPECT_EQ(boxLog->events.size(), 1u);
  box->transform()->setPosition({0, 3, 0});
  Seconds(2.0f);
  EXPECT_EQ(boxLog->events, Events({"collision ground", "collision ground"}));
}

struct PairCase {
  bool firstKinematic;
  bool secondHasBody;
  bool reports;
};

class CollisionPairTest : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(CollisionPairTest, OnlyPairsWithADynamicBodyReportCollisions) {
  Rigidbody* mover = Glider("mover", {-3, 0, 0}, 4.0f);
  mover->setIsKinematic(GetParam().firstKinematic);
  if (GetParam().firstKinematic) {
    struct Drive : Component {
      Rigidbody* body = nullptr;
      void FixedUpdate() override { body->MovePosition(body->position() + Vector3(4 * Time::deltaTime, 0, 0)); }
    };
    mover->gameObject()->AddComponent<Drive>()->body = mover;
  }
  BoxCollider* target = Box("target", {0, 0, 0}, {1, 1, 1});
  if (GetParam().secondHasBody) target->gameObject()->AddComponent<Rigidbody>()->setUseGravity(false);
  auto* log = target->gameObject()->AddComponent<ContactLog>();
  Seconds(1.0f);
  EXPECT_EQ(log->events.size(), GetParam().reports ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Pairs, CollisionPairTest,
                         ::testing::Values(PairCase{false, false, true},   // dynamic into static
                                           PairCase{true, true, true},     // kinematic into dynamic
                                           PairCase{true, false, false})); // kinematic through static

TEST_F(PhysicsTest, IgnoredLayersPassThroughEachOtherSilently) {
  BoxCollider* floor = Ground(0.0f);
  floor->gameObject()->layer = 9;
  auto* floorLog = floor->gameObject()->AddComponent<ContactLog>();
  BoxCollider* sensor = Box("sensor", {3, -3, 0}, {2, 2, 2});
  sensor->setIsTrigger(true);
  sensor->gameObject()->layer = 9;
  auto* sensorLog = sensor->gameObject()->AddComponent<ContactLog>();
  Rigidbody* ghost = DynamicBox("ghost", {3, 2, 0});
  ghost->gameObject()->layer = 8;
  Rigidbody* solid = DynamicBox("solid", {-3, 2, 0});

  Physics::IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
  EXPECT_EQ(Physics::GetLayerCollisionMask(8) & Layers::Bit(9), 0u);
  Seconds(2.0f);
  EXPECT_LT(ghost->transform()->position().y, -5.0f);
  EXPECT_NEAR(solid->transform()->position().y, 0.5f, 0.02f);
  EXPECT_TRUE(sensorLog->events.empty());
  EXPECT_EQ(floorLog->events, Events({"collision solid"}));

  // Restoring the pair makes the next body land.
  Physics::IgnoreLayerCollision(8, 9, false);
  Rigidbody* late = DynamicBox("late", {6, 2, 0});
  late->gameObject()->layer = 8;
  Seconds(2.0f);
  EXPECT_NEAR(late->transform()->position().y, 0.5f, 0.02f);
}

// Destroys things from inside its callbacks.
class Wrecker : public Component {
 public:
  enum class Mode { OtherNow, SelfNow, SelfLater } mode = Mode::OtherNow;
  int calls = 0;
  void OnTriggerEnter(Collider* other) override { Act(other->gameObject()); }
  void OnCollisionEnter(const Collision& c) override { Act(c.gameObject); }

 private:
  void Act(GameObject* other) {
    ++calls;
    if (mode == Mode::OtherNow) DestroyImmediate(other);
    if (mode == Mode::SelfNow) DestroyImmediate(gameObject());
    if (mode == Mode::SelfLater) Destroy(gameObject());
  }
};

TEST_F(PhysicsTest, DestroyingObjectsInsideCallbacksIsSafe) {
  // In one step: a pickup removes the ball that enters it, a wall removes itself when hit, and
  // a diver schedules its own removal when it enters a zone. Each doomed object also carries a
  // log, which must not be called once its object is gone.
  BoxCollider* pickup = Box("pickup", {0, 0, 0}, {1, 1, 1});
  pickup->setIsTrigger(true);
  auto* pickupWrecker = pickup->gameObject()->AddComponent<Wrecker>();
  Rigidbody* collected = Glider("collected", {-1, 0, 0}, 5.0f);
  collected->gameObject()->AddComponent<ContactLog>();

  BoxCollider* wall = Box("wall", {0, 0, 5}, {1, 1, 1});
  wall->gameObject()->AddComponent<Wrecker>()->mode = Wrecker::Mode::SelfNow;
  Rigidbody* bullet = Glider("bullet", {-1, 0, 5}, 5.0f);
  auto* bulletLog = bullet->gameObject()->AddComponent<ContactLog>();

  BoxCollider* zone = Box("zone", {0, 0, 10}, {1, 1, 1});
  zone->setIsTrigger(true);
  auto* zoneLog = zone->gameObject()->AddComponent<ContactLog>();
  Rigidbody* diver = Glider("diver", {-1, 0, 10}, 5.0f);
  diver->gameObject()->AddComponent<Wrecker>()->mode = Wrecker::Mode::SelfLater;

  Ref<GameObject> collectedRef = collected->gameObject();
  Ref<GameObject> wallRef = wall->gameObject();
  Ref<GameObject> diverRef = diver->gameObject();
  Seconds(0.5f);
  EXPECT_FALSE(collectedRef);
  EXPECT_FALSE(wallRef);
  EXPECT_FALSE(diverRef);
  EXPECT_EQ(pickupWrecker->calls, 1);
  // The wall went before the bullet's side was told; the zone saw the diver arrive but not
  // leave (removed objects leave no exit).
  EXPECT_TRUE(bulletLog->events.empty());
  EXPECT_EQ(zoneLog->events, Events({"enter diver"}));
  Seconds(0.5f);
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 5, 5}, {0, -1, 0}, hit, 7.0f));
  EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit, 7.0f));
  EXPECT_EQ(hit.collider, pickup);
}

}  // namespace
