#include "game/levels/bay_triggers.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/primitive_colliders.h"
#include "game/levels/level_test_world.h"

namespace game {
namespace {

using engine::GameObject;

// A long front volume at x 20, z -3..3, where both boxes of the car fit at once.
class BayTriggerTest : public ParkingTest {
 protected:
  void SetUp() override {
    ParkingTest::SetUp();
    NewSave(1, 1);
    StartLevel();
    GameObject* bay = GameObject::Create("long bay");
    bay->transform()->setPosition({20, 0, 0});
    auto* volume = bay->AddComponent<engine::BoxCollider>();
    volume->setSize({3, 2, 6});
    volume->setIsTrigger(true);
    bay->AddComponent<TriggerFront>();
  }
};

TEST_F(BayTriggerTest, AnyOneCarColliderLeavingClearsTheFlag) {
  PlaceCarAt(0.0f, 20.0f);
  Frames(2);
  ASSERT_TRUE(manager()->isFrontColliding);
  // Forward until the front box (z + 0.5 .. z + 1.5) is out; the back box is still in.
  DriveTo(2.7f, 1.0f);
  Frames(1);
  ASSERT_LT(car()->position().z, 4.4f);
  EXPECT_FALSE(manager()->isFrontColliding);
  EXPECT_FALSE(manager()->isBackColliding);
}

TEST_F(BayTriggerTest, OnlyCollidersTaggedPlayerCount) {
  car()->transform()->Find("front")->gameObject()->tag = "Untagged";
  car()->transform()->Find("back")->gameObject()->tag = "Untagged";
  PlaceCarAt(0.0f, 20.0f);
  Frames(2);
  EXPECT_FALSE(manager()->isFrontColliding);
}

TEST_F(BayTriggerTest, WithoutAParkingManagerNothingHappens) {
  engine::Rigidbody* body = car();
  engine::DestroyImmediate(manager()->gameObject());
  ASSERT_EQ(GameManagerParking::instance.get(), nullptr);
  body->transform()->setPosition({20, 0, 0});
  Frames(2);  // the car's colliders enter the volume with no manager to tell
  EXPECT_EQ(body->transform()->position(), engine::Vector3(20, 0, 0));
}

}  // namespace
}  // namespace game
