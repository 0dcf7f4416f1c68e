// Static colliders that stand still cost nothing per step, yet follow every change that moves
// them: their own transform, one above it, a new parent, a new scale, a new layer; and static
// colliders that did not change stay where they are while others move.

#include <functional>
#include <string>

#include "physics_test_support.h"

namespace physics_test {
namespace {

constexpr Vector3 kDown{0, -1, 0};

TEST_F(PhysicsTest, StaticCollidersFollowEveryChangeAfterStandingStill) {
  struct Change {
    std::string name;
    std::function<void(Transform* post, Transform* holder, Transform* elsewhere)> apply;
    float x;  // where the post's top is found afterwards, probing down along x
  };
  const Change changes[] = {
      {"its own position", [](Transform* post, Transform*, Transform*) { post->setLocalPosition({6, 1, 0}); }, 6},
      {"the holder's position", [](Transform*, Transform* holder, Transform*) { holder->setPosition({-4, 0, 0}); }, -4},
      {"the root's position", [](Transform*, Transform* holder, Transform*) { holder->parent()->setPosition({3, 0, 0}); }, 3},
      {"the holder's turn about a point", [](Transform*, Transform* holder, Transform*) { holder->RotateAround({2, 0, 0}, {0, 1, 0}, 180); }, 4},
      {"a new parent elsewhere", [](Transform* post, Transform*, Transform* elsewhere) { post->SetParent(elsewhere, false); }, 9},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    World::Get().Reset();
    // A post 2 m tall at x = 0 under a holder (itself under a root) and a second post that
    // never moves.
    Transform* root = GameObject::Create("root")->transform();
    Transform* holder = GameObject::Create("holder", root)->transform();
    Transform* elsewhere = GameObject::Create("elsewhere")->transform();
    elsewhere->setPosition({9, 0, 0});
    BoxCollider* post = Box("post", {0, 1, 0}, {1, 2, 1}, holder);
    BoxCollider* still = Box("still", {0, 1, 20}, {1, 2, 1});
    Steps(20);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, kDown, hit));
    EXPECT_EQ(hit.collider, post);
    change.apply(post->transform(), holder, elsewhere);
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({change.x, 5, 0}, kDown, hit));
    EXPECT_EQ(hit.collider, post);
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, kDown, hit, 10.0f));
    ASSERT_TRUE(Physics::Raycast({0, 5, 20}, kDown, hit));
    EXPECT_EQ(hit.collider, still);
  }
}

TEST_F(PhysicsTest, AStaticColliderScaledOrMovedToAnIgnoredLayerAfterStandingStill) {
  BoxCollider* post = Box("post", {0, 1, 0}, {1, 2, 1});
  Steps(20);
  post->transform()->setLocalScale({1, 2, 1});
  Steps(1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, kDown, hit));
  EXPECT_NEAR(hit.point.y, 3.0f, 1e-3f);  // 4 m tall about its middle at 1 m

  // A falling box passes through once the post is on a layer the box's layer ignores.
  Rigidbody* box = DynamicBox("box", {0, 6, 0}, Vector3(0.5f));
  Physics::IgnoreLayerCollision(0, 5);
  post->gameObject()->layer = 5;
  Seconds(2.0f);
  EXPECT_LT(box->position().y, -3.0f);
}

}  // namespace
}  // namespace physics_test
