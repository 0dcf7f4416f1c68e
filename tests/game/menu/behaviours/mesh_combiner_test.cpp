/*
 * Checks how MeshCombiner merges the meshes of an object's tree into one mesh on the root. Each
 * test builds its tree first, adds the combiner to the root last, and steps the world by one
 * frame, in which the merge happens. The results are read from the root's MeshRenderer and from
 * the active flags of the sources. The cases cover nested transforms, shared and differing
 * materials, inactive objects and a tree with nothing to merge.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/scene/material.h"
#include "engine/render/scene/mesh.h"
#include "engine/render/scene/mesh_renderer.h"
#include "game/menu/behaviours/mesh_combiner.h"

using namespace engine;

namespace {

// One triangle with corners (0,0,0), (1,0,0), (0,1,0) in its own space.
std::shared_ptr<Mesh> Triangle() {
  // Each source brings exactly three indices, so the index count of a merged mesh divided by three
  // tells how many sources went into it.
  MeshData data;
  data.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  data.normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
  data.indices = {0, 1, 2};
  return std::make_shared<Mesh>(std::move(data));
}

// Each call makes a new material; a test that wants sources to share one passes the same pointer
// to each.
std::shared_ptr<Material> Plain(const char* name) { return std::make_shared<Material>(name); }

// `at` is in the parent's space, and a null parent makes the object a root. Every object gets a
// mesh of its own, even where the material is shared.
GameObject* Drawn(const char* name, Transform* parent, Vector3 at, std::shared_ptr<Material> material) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform()->setLocalPosition(at);
  auto* r = o->AddComponent<MeshRenderer>();
  r->mesh = Triangle();
  r->setSharedMaterial(std::move(material));
  return o;
}

// Looks through all positions, so the tests do not depend on the order in which sources are
// merged. The small tolerance absorbs rounding from the transforms.
bool HasCorner(const MeshData& data, const Vector3& p) {
  for (const Vector3& q : data.positions) {
    if (glm::distance(p, q) < 1e-5f) return true;
  }
  return false;
}

// The world is one shared instance, so it is emptied on both sides of a test; objects left behind
// would be stepped by the next one.
class MeshCombinerComponentTest : public testing::Test {
 protected:
  void SetUp() override { World::Get().Reset(); }
  void TearDown() override { World::Get().Reset(); }
};

TEST_F(MeshCombinerComponentTest, MergesTheTreeIntoWorldSpaceOnTheRootAndDeactivatesTheSources) {
  auto stone = Plain("stone");
  auto grass = Plain("grass");
  GameObject* root = GameObject::Create("block");
  GameObject* wall = Drawn("wall", root->transform(), {10, 0, 0}, stone);
  wall->transform()->setLocalScale({2, 2, 2});
  // A nested source: its parent turned a quarter about y, itself moved along the parent's x.
  GameObject* group = GameObject::Create("group", root->transform());
  group->transform()->setLocalPosition({0, 0, 20});
  // The quarter turn carries local +x to world -z, so the lawn, 5 along the group's x, lands at z
  // 20 - 5 = 15.
  group->transform()->setLocalEulerAngles({0, 90, 0});
  GameObject* lawn = Drawn("lawn", group->transform(), {5, 0, 0}, grass);
  // Has a collider but nothing to draw: it must stay active, or the merged block would lose its
  // collision.
  GameObject* collider = GameObject::Create("collider", root->transform());
  collider->AddComponent<BoxCollider>();

  auto* combiner = root->AddComponent<game::MeshCombiner>();
  World::Get().Step(1.0f / 30.0f);

  // Only the wall and the lawn count; the root, the group and the collider carry no mesh.
  EXPECT_EQ(combiner->combinedCount(), 2);
  auto* merged = root->GetComponent<MeshRenderer>();
  ASSERT_NE(merged, nullptr);
  ASSERT_NE(merged->mesh, nullptr);
  const MeshData& data = merged->mesh->data();
  // Two triangles of three indices each.
  EXPECT_EQ(data.indices.size(), 6u);
  // The wall, scaled by 2 and moved to x 10.
  for (Vector3 p : {Vector3(10, 0, 0), Vector3(12, 0, 0), Vector3(10, 2, 0)}) EXPECT_TRUE(HasCorner(data, p));
  // The lawn: the parent's quarter turn carries local x to world -z.
  const Vector3 lawnAt = lawn->transform()->position();
  EXPECT_NEAR(glm::distance(lawnAt, Vector3(0, 0, 15)), 0.0f, 1e-4f);
  // The lawn's corner (1, 0, 0) turns into (0, 0, -1) from its origin, while (0, 1, 0) lies on the
  // turning axis and keeps its direction.
  for (Vector3 p : {lawnAt, lawnAt + Vector3(0, 0, -1), lawnAt + Vector3(0, 1, 0)}) EXPECT_TRUE(HasCorner(data, p));
  // One part per material, each material once.
  ASSERT_EQ(merged->sharedMaterials.size(), 2u);
  EXPECT_EQ(merged->mesh->subMeshCount(), 2);

  // A source left active would be drawn a second time over the merged mesh.
  EXPECT_FALSE(wall->activeSelf());
  EXPECT_FALSE(lawn->activeSelf());
  EXPECT_TRUE(group->activeSelf());  // carried no mesh itself
  EXPECT_TRUE(collider->activeInHierarchy());
  EXPECT_TRUE(root->activeInHierarchy());
  EXPECT_TRUE(merged->enabled());
}

// Here the root is a source as well as the target. It and the sign make the count of 2, and the
// hidden child is skipped.
TEST_F(MeshCombinerComponentTest, KeepsTheRootsOwnMeshAndIgnoresInactiveOnes) {
  auto paint = Plain("paint");
  GameObject* root = Drawn("root", nullptr, {0, 0, 0}, paint);
  GameObject* hidden = Drawn("hidden", root->transform(), {50, 0, 0}, paint);
  hidden->SetActive(false);
  Drawn("sign", root->transform(), {0, 3, 0}, paint);
  auto* combiner = root->AddComponent<game::MeshCombiner>();
  World::Get().Step(1.0f / 30.0f);

  EXPECT_EQ(combiner->combinedCount(), 2);
  const MeshData& data = root->GetComponent<MeshRenderer>()->mesh->data();
  EXPECT_EQ(data.indices.size(), 6u);
  EXPECT_TRUE(HasCorner(data, {0, 0, 0}));
  EXPECT_TRUE(HasCorner(data, {0, 3, 0}));
  // The hidden triangle would have put its first corner here.
  EXPECT_FALSE(HasCorner(data, {50, 0, 0}));
  // Both merged sources use the same material, so they share one entry instead of getting one
  // each.
  EXPECT_EQ(root->GetComponent<MeshRenderer>()->sharedMaterials.size(), 1u);
}

// With no sources the combiner must not even add a renderer to the root.
TEST_F(MeshCombinerComponentTest, ATreeWithoutMeshesIsLeftAlone) {
  GameObject* root = GameObject::Create("empty");
  GameObject::Create("child", root->transform());
  auto* combiner = root->AddComponent<game::MeshCombiner>();
  World::Get().Step(1.0f / 30.0f);
  EXPECT_EQ(combiner->combinedCount(), 0);
  EXPECT_EQ(root->GetComponent<MeshRenderer>(), nullptr);
}

}  // namespace
