#include <gtest/gtest.h>

#include <glm/ext/matrix_transform.hpp>

#include <array>

#include "engine/render/scene/mesh_combiner.h"
#include "engine/render/scene_test_support.h"

namespace engine {
namespace {

using test::Unlit;

// One triangle per submesh: submesh i is the triangle (i, 0, 0), (i + 1, 0, 0), (i, 1, 0), facing
// -z as its normals say, its UVs and colours telling which corner it is.
std::shared_ptr<Mesh> Triangles(int count, bool colors = false) {
  MeshData data;
  std::vector<SubMesh> ranges;
  for (int i = 0; i < count; ++i) {
    const float x = static_cast<float>(i);
    for (Vector3 p : {Vector3(x, 0, 0), Vector3(x + 1, 0, 0), Vector3(x, 1, 0)}) {
      data.indices.push_back(static_cast<std::uint32_t>(data.positions.size()));
      data.positions.push_back(p);
      data.normals.push_back({0, 0, -1});
      data.uvs.push_back({p.x, p.y});
      if (colors) data.colors.push_back({p.x / 4, p.y, 0, 1});
    }
    ranges.push_back({static_cast<std::uint32_t>(3 * i), 3});
  }
  auto mesh = std::make_shared<Mesh>(std::move(data));
  mesh->SetSubMeshes(std::move(ranges));
  return mesh;
}

std::array<Vector3, 3> Corners(const MeshData& data, std::size_t triangle) {
  return {data.positions[data.indices[3 * triangle]], data.positions[data.indices[3 * triangle + 1]],
          data.positions[data.indices[3 * triangle + 2]]};
}

// The side a triangle's winding faces (as the engine's helpers define it: cross(c - a, b - a)).
Vector3 Facing(const std::array<Vector3, 3>& t) { return glm::cross(t[2] - t[0], t[1] - t[0]); }

void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
  EXPECT_NEAR(glm::distance(a, b), 0.0f, 1e-5f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                                << b.x << ", " << b.y << ", " << b.z << ")";
}

TEST(MeshCombinerTest, EveryTriangleLandsAtItsPlaceFacingTheSameWay) {
  struct Case {
    const char* name;
    Matrix4 transform;
  };
  const Matrix4 moved = glm::translate(Matrix4(1), {3, -2, 5});
  const Matrix4 turned = glm::rotate(moved, glm::radians(90.0f), {0, 1, 0});
  const Case cases[] = {
      {"moved", moved},
      {"turned and stretched", glm::scale(turned, {2, 3, 1})},
      {"mirrored", glm::scale(moved, {-1, 1, 1})},
  };
  auto material = Unlit(Color::White());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<Mesh> source = Triangles(2);
    const MeshInstance instance{source, {material}, c.transform};
    CombinedMesh combined = CombineMeshes({&instance, 1});
    ASSERT_NE(combined.mesh, nullptr);
    const MeshData& out = combined.mesh->data();
    ASSERT_EQ(out.indices.size(), 6u);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(c.transform)));
    for (std::size_t t = 0; t < 2; ++t) {
      std::array<Vector3, 3> want = Corners(source->data(), t);
      for (Vector3& p : want) p = Vector3(c.transform * Vector4(p, 1));
      std::array<Vector3, 3> got = Corners(out, t);
      // The same three places; a mirrored triangle may start at another corner.
      for (const Vector3& p : want) {
        EXPECT_TRUE(std::any_of(got.begin(), got.end(), [&](const Vector3& q) { return glm::distance(p, q) < 1e-5f; }));
      }
      const Vector3 normal = out.normals[out.indices[3 * t]];
      ExpectNear(normal, glm::normalize(normalMatrix * Vector3(0, 0, -1)), "normal");
      EXPECT_GT(glm::dot(Facing(got), normal), 0.0f) << "the winding still faces along the normal";
    }
  }
}

TEST(MeshCombinerTest, GroupsByMaterialOpaqueFirstAndSkipsUndrawnSubmeshes) {
  auto glass = Unlit({1, 1, 1, 0.5f}, true);
  auto paint = Unlit({1, 0, 0, 1});
  auto rubber = Unlit({0, 0, 0, 1});
  const Matrix4 right = glm::translate(Matrix4(1), {10, 0, 0});
  const MeshInstance instances[] = {
      {Triangles(3), {glass, paint, nullptr}, Matrix4(1)},  // the third submesh has no material
      {Triangles(2), {rubber}, right},                       // one material for every submesh
      {Triangles(1), {paint}, right},
      {nullptr, {paint}, Matrix4(1)},  // nothing to draw
  };
  CombinedMesh combined = CombineMeshes(instances, "car");
  ASSERT_NE(combined.mesh, nullptr);
  EXPECT_EQ(combined.mesh->name, "car");
  EXPECT_EQ(combined.materials, (std::vector<std::shared_ptr<Material>>{paint, rubber, glass}))
      << "first use order within a queue, the transparent queue last";
  ASSERT_EQ(combined.mesh->subMeshCount(), 3);
  const MeshData& out = combined.mesh->data();
  auto firstCornerXs = [&](int subMesh) {
    SubMesh range = combined.mesh->GetSubMesh(subMesh);
    std::vector<float> xs;
    for (std::uint32_t i = range.firstIndex; i < range.firstIndex + range.indexCount; i += 3) {
      xs.push_back(out.positions[out.indices[i]].x);
    }
    return xs;
  };
  EXPECT_EQ(firstCornerXs(0), (std::vector<float>{1, 10})) << "paint: second triangle of the first, then the third";
  EXPECT_EQ(firstCornerXs(1), (std::vector<float>{10, 11})) << "rubber: both triangles of the second";
  EXPECT_EQ(firstCornerXs(2), (std::vector<float>{0})) << "glass";
  EXPECT_EQ(out.indices.size(), 5u * 3u) << "the submesh without a material is left out";
  EXPECT_EQ(out.positions.size(), 5u * 3u) << "only the vertices that drawn triangles use";
}

TEST(MeshCombinerTest, KeepsUvsAndColoursAndFillsInMissingOnes) {
  auto material = Unlit(Color::White());
  const MeshInstance instances[] = {{Triangles(1, true), {material}, Matrix4(1)},
                                    {Triangles(1, false), {material}, glm::translate(Matrix4(1), {5, 0, 0})}};
  CombinedMesh combined = CombineMeshes(instances);
  ASSERT_NE(combined.mesh, nullptr);
  const MeshData& out = combined.mesh->data();
  ASSERT_EQ(out.positions.size(), 6u);
  ASSERT_EQ(out.colors.size(), 6u);
  ASSERT_EQ(out.uvs.size(), 6u);
  EXPECT_TRUE(out.Validate().empty()) << out.Validate();
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(out.uvs[i], Vector2(out.positions[i]));
    EXPECT_EQ(out.colors[i], Vector4(out.positions[i].x / 4, out.positions[i].y, 0, 1));
  }
  for (std::size_t i = 3; i < 6; ++i) {
    EXPECT_EQ(out.uvs[i], Vector2(out.positions[i].x - 5, out.positions[i].y)) << "UVs are not moved";
    EXPECT_EQ(out.colors[i], Vector4(1)) << "the default colour";
  }
}

TEST(MeshCombinerTest, NothingDrawnGivesNoMesh) {
  const MeshInstance instances[] = {{Triangles(1), {}, Matrix4(1)}, {nullptr, {Unlit(Color::White())}, Matrix4(1)}};
  EXPECT_EQ(CombineMeshes(instances).mesh, nullptr);
  EXPECT_EQ(CombineMeshes({}).mesh, nullptr);
}

using CombineStaticRenderersTest = test::SceneTest;

// A group of quads in three colours under a moved and turned root, one of them inactive: the
// combined renderer draws the same picture with one draw per colour, and moves with the root.
TEST_F(CombineStaticRenderersTest, DrawsTheSamePictureWithOneDrawPerMaterial) {
  MakeCamera({0, 0, 0}, 2.0f);
  GameObject* root = GameObject::Create("Props");
  root->transform()->setPosition({0.3f, -0.2f, 6});
  root->transform()->setEulerAngles({0, 0, 20});
  auto red = Unlit({1, 0, 0, 1}), blue = Unlit({0, 0, 1, 1}), glass = Unlit({0, 1, 0, 0.5f}, true);
  MakeQuad({-1, 0, 0}, 0.8f, 0.8f, red, 0, root->transform());
  MakeQuad({0, 1, 0}, 0.6f, 1.2f, blue, 0, root->transform());
  MeshRenderer* nested = MakeQuad({1, 0, 0}, 0.5f, 0.5f, red, 0, root->transform());
  nested->transform()->setLocalEulerAngles({0, 0, 45});
  MakeQuad({1, 0, 0}, 1.0f, 0.3f, red, 0, nested->transform())->transform()->setLocalPosition({0, -1, 0});
  MakeQuad({0, 0, -0.5f}, 3.0f, 0.4f, glass, 0, root->transform());
  MeshRenderer* hidden = MakeQuad({0, -1, 0}, 1, 1, blue, 0, root->transform());
  hidden->gameObject()->SetActive(false);

  const Image before = Frame();
  ASSERT_EQ(renderer().lastFrameStats().drawCalls, 5);
  MeshRenderer* combined = CombineStaticRenderers(*root, "batch");
  ASSERT_NE(combined, nullptr);
  EXPECT_EQ(combined->gameObject()->name, "batch");
  EXPECT_EQ(combined->transform()->parent(), root->transform());
  EXPECT_FALSE(nested->enabled()) << "the sources are switched off";
  EXPECT_TRUE(nested->gameObject()->activeSelf()) << "their objects stay";
  EXPECT_FALSE(hidden->gameObject()->activeSelf());
  const Image after = Frame();
  EXPECT_EQ(renderer().lastFrameStats().drawCalls, 3) << "red, blue, glass";
  int differing = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) differing += before.At(x, y) == after.At(x, y) ? 0 : 1;
  }
  EXPECT_EQ(differing, 0);

  hidden->gameObject()->SetActive(true);
  Frame();
  EXPECT_EQ(renderer().lastFrameStats().drawCalls, 4) << "a source inactive when combined draws itself again";
  hidden->gameObject()->SetActive(false);
  root->transform()->setPosition({-30, 0, 6});
  Frame();
  EXPECT_EQ(renderer().lastFrameStats().drawCalls, 0) << "moved out of view with its root";
}

TEST_F(CombineStaticRenderersTest, ASubtreeThatDrawsNothingIsLeftAlone) {
  GameObject* root = GameObject::Create("Empty");
  GameObject::Create("Child", root->transform())->AddComponent<MeshRenderer>();  // no mesh
  EXPECT_EQ(CombineStaticRenderers(*root), nullptr);
  EXPECT_EQ(root->transform()->childCount(), 1);
}

// Copies of one prop in other colours share one merge, each drawn in its own colours; a prop
// built otherwise gets a merge of its own.
TEST_F(CombineStaticRenderersTest, PropsBuiltAlikeShareOneMergeWithTheirOwnMaterials) {
  auto build = [this](const char* name, std::shared_ptr<Material> body, std::shared_ptr<Material> trim, float x) {
    GameObject* root = GameObject::Create(name);
    root->transform()->setPosition({x, 0, 6});
    MakeQuad({0, 0, 0}, 1, 1, body, 0, root->transform());
    MakeQuad({0, 1, 0}, 1, 0.5f, trim, 0, root->transform());
    MakeQuad({1, 0, 0}, 0.5f, 1, body, 0, root->transform());
    return root;
  };
  auto red = Unlit({1, 0, 0, 1}), blue = Unlit({0, 0, 1, 1}), white = Unlit(Color::White()), black = Unlit({0, 0, 0, 1});
  SharedStaticBatch batch;
  MeshRenderer* first = batch.Combine(*build("First", red, white, -3), "batch");
  MeshRenderer* second = batch.Combine(*build("Second", blue, black, 3), "batch");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->mesh, first->mesh) << "merged once";
  EXPECT_EQ(first->sharedMaterials, (std::vector<std::shared_ptr<Material>>{red, white}));
  EXPECT_EQ(second->sharedMaterials, (std::vector<std::shared_ptr<Material>>{blue, black}));

  // Built alike but with its two body quads in different colours: one merged group of the
  // first would need two materials, so it is merged afresh.
  auto green = Unlit({0, 1, 0, 1});
  GameObject* mixed = build("Mixed", blue, black, 0);
  mixed->transform()->GetChild(2)->gameObject()->GetComponent<MeshRenderer>()->sharedMaterials = {green};
  MeshRenderer* third = batch.Combine(*mixed, "batch");
  ASSERT_NE(third, nullptr);
  EXPECT_NE(third->mesh, first->mesh);
  EXPECT_EQ(third->sharedMaterials, (std::vector<std::shared_ptr<Material>>{blue, black, green}));

  GameObject* other = GameObject::Create("Other");
  MakeQuad({0, 0, 0}, 2, 2, red, 0, other->transform());
  MeshRenderer* fourth = batch.Combine(*other, "batch");
  ASSERT_NE(fourth, nullptr);
  EXPECT_NE(fourth->mesh, third->mesh) << "built otherwise: merged afresh";
  EXPECT_EQ(fourth->mesh->data().indices.size(), 6u);  // one quad
}

}  // namespace
}  // namespace engine
