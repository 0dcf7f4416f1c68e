// Transform change stamps: every way of changing a local pose, a scale or a parent marks the
// transform changed, a change above it shows from below, and reading changes nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

class TransformChangeTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Get().Reset(); }
  void TearDown() override { World::Get().Reset(); }
};

TEST_F(TransformChangeTest, EveryChangeShowsOnTheTransformAndBelowIt) {
  struct Change {
    std::string name;
    std::function<void(Transform*, Transform* other)> apply;
  };
  const Change changes[] = {
      {"local position", [](Transform* t, Transform*) { t->setLocalPosition({1, 0, 0}); }},
      {"local rotation", [](Transform* t, Transform*) { t->setLocalRotation(AngleAxis(10, {0, 1, 0})); }},
      {"local euler angles", [](Transform* t, Transform*) { t->setLocalEulerAngles({0, 20, 0}); }},
      {"local scale", [](Transform* t, Transform*) { t->setLocalScale({2, 2, 2}); }},
      {"world position", [](Transform* t, Transform*) { t->setPosition({0, 3, 0}); }},
      {"world rotation", [](Transform* t, Transform*) { t->setRotation(AngleAxis(30, {1, 0, 0})); }},
      {"position and rotation", [](Transform* t, Transform*) { t->SetPositionAndRotation({1, 1, 1}, AngleAxis(5, {0, 0, 1})); }},
      {"translate", [](Transform* t, Transform*) { t->Translate({0, 0, 1}); }},
      {"rotate in its own space", [](Transform* t, Transform*) { t->Rotate({0, 45, 0}); }},
      {"rotate about an axis", [](Transform* t, Transform*) { t->Rotate({0, 1, 0}, 15.0f); }},
      {"rotate in world space", [](Transform* t, Transform*) { t->Rotate({0, 45, 0}, Space::World); }},
      {"rotate around a point", [](Transform* t, Transform*) { t->RotateAround({5, 0, 0}, {0, 1, 0}, 90.0f); }},
      {"look at", [](Transform* t, Transform*) { t->LookAt({3, 0, 9}); }},
      {"new parent", [](Transform* t, Transform* other) { t->SetParent(other); }},
      {"new parent keeping local values", [](Transform* t, Transform* other) { t->SetParent(other, false); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    World::Get().Reset();
    Transform* top = GameObject::Create("top")->transform();
    Transform* middle = GameObject::Create("middle", top)->transform();
    Transform* leaf = GameObject::Create("leaf", middle)->transform();
    Transform* other = GameObject::Create("other")->transform();
    other->setPosition({0, 0, 7});
    const std::uint64_t stamp = Transform::changeClock();
    // Reading poses is no change.
    (void)leaf->position();
    (void)leaf->rotation();
    (void)leaf->lossyScale();
    EXPECT_FALSE(leaf->ChangedSince(stamp));
    change.apply(middle, other);
    EXPECT_TRUE(middle->ChangedSince(stamp));
    EXPECT_TRUE(leaf->ChangedSince(stamp)) << "seen from below";
    EXPECT_FALSE(top->ChangedSince(stamp)) << "not above";
    EXPECT_FALSE(leaf->ChangedSince(Transform::changeClock()));
  }
}

}  // namespace
}  // namespace engine
