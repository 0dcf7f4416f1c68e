#include <gtest/gtest.h>

#include "engine/render/scene/bounds.h"
#include "engine/render/scene/frustum.h"
#include "engine/render/scene/projection.h"
#include "engine/render/scene_test_support.h"

namespace engine {
namespace {

using test::Unlit;

using CullingTest = test::SceneTest;

TEST_F(CullingTest, CullingMaskDrawsOnlyItsLayers) {
  struct Case {
    const char* name;
    std::uint32_t mask;
    int drawn;
  };
  const Case cases[] = {{"everything", 0xFFFFFFFFu, 3},
                        {"nothing", 0, 0},
                        {"layer 31 only", 1u << 31, 1},
                        {"layers 0 and 5", (1u << 0) | (1u << 5), 2}};
  Camera* camera = MakeCamera({0, 0, 0}, 2.0f);
  for (int layer : {0, 5, 31}) MakeQuad({0, 0, 5}, 1, 1, Unlit(Color::White()), layer);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera->cullingMask = c.mask;
    renderer().RenderFrame();
    EXPECT_EQ(renderer().lastFrameStats().drawCalls, c.drawn);
    EXPECT_EQ(renderer().lastFrameStats().culledByLayer, 3 - c.drawn);
  }
}

TEST_F(CullingTest, FrustumCullingUsesTheBoundsCarriedIntoTheWorld) {
  // A perspective camera at the origin looking along +z, 60 degrees, square: at z = 5 the view
  // reaches 2.89 units either side.
  struct Case {
    const char* name;
    Vector3 position;
    Vector3 scale;
    Vector3 meshOffset;  // where the mesh's vertices sit around the object
    bool drawn;
  };
  const Case cases[] = {
      {"ahead", {0, 0, 5}, {1, 1, 1}, {0, 0, 0}, true},
      {"behind", {0, 0, -5}, {1, 1, 1}, {0, 0, 0}, false},
      {"off to the left", {-6, 0, 5}, {1, 1, 1}, {0, 0, 0}, false},
      {"above", {0, 6, 5}, {1, 1, 1}, {0, 0, 0}, false},
      {"past the far plane", {0, 0, 150}, {1, 1, 1}, {0, 0, 0}, false},
      {"nearer than the near plane", {0, 0, 0.05f}, {0.01f, 0.01f, 1}, {0, 0, 0}, false},
      {"straddling the right edge", {3.2f, 0, 5}, {1, 1, 1}, {0, 0, 0}, true},
      {"outside, but scaled into view", {3.6f, 0, 5}, {2, 1, 1}, {0, 0, 0}, true},
      {"object outside, mesh inside", {-10, 0, 5}, {1, 1, 1}, {10, 0, 0}, true},
      {"object inside, mesh outside", {0, 0, 5}, {1, 1, 1}, {10, 0, 0}, false},
  };
  MakeCamera({0, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeshData data = QuadMesh();
    for (glm::vec3& p : data.positions) p += c.meshOffset;
    MeshRenderer* quadRenderer = MakeQuad(c.position, 1, 1, Unlit(Color::White()));
    quadRenderer->mesh = std::make_shared<Mesh>(std::move(data));
    quadRenderer->transform()->setLocalScale(c.scale);
    renderer().RenderFrame();
    EXPECT_EQ(renderer().lastFrameStats().drawCalls, c.drawn ? 1 : 0);
    EXPECT_EQ(renderer().lastFrameStats().culledByFrustum, c.drawn ? 0 : 1);
    DestroyImmediate(quadRenderer->gameObject());
  }
}

TEST_F(CullingTest, ADrawDistanceLeavesOutRenderersWhoseBoundsLieFartherFromTheEye) {
  // A 1 x 1 quad facing the camera, its near edge measured from the eye at the origin.
  struct Case {
    const char* name;
    Vector3 position;
    float drawDistance;
    bool drawn;
  };
  const Case cases[] = {
      {"no draw distance", {0, 0, 90}, 0.0f, true},
      {"nearer than the distance", {0, 0, 20}, 30.0f, true},
      {"farther than the distance", {0, 0, 40}, 30.0f, false},
      // The nearest point of the box counts, not its centre: the quad's edge is 29.5 off to the side.
      {"centre beyond, edge within", {30, 0, 1}, 29.6f, true},
  };
  Camera* camera = MakeCamera({0, 0, 0});
  camera->fieldOfView = 179.0f;  // everything ahead and to the sides is in view
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeshRenderer* quadRenderer = MakeQuad(c.position, 1, 1, Unlit(Color::White()));
    quadRenderer->drawDistance = c.drawDistance;
    renderer().RenderFrame();
    EXPECT_EQ(renderer().lastFrameStats().drawCalls, c.drawn ? 1 : 0);
    EXPECT_EQ(renderer().lastFrameStats().culledByDistance, c.drawn ? 0 : 1);
    DestroyImmediate(quadRenderer->gameObject());
  }
}

TEST_F(CullingTest, DisabledRenderersAndInactiveObjectsAreNotDrawn) {
  MakeCamera({0, 0, 0}, 2.0f);
  MeshRenderer* a = MakeQuad({0, 0, 5}, 1, 1, Unlit(Color::White()));
  MeshRenderer* b = MakeQuad({0, 0, 5}, 1, 1, Unlit(Color::White()));
  renderer().RenderFrame();
  EXPECT_EQ(renderer().lastFrameStats().drawCalls, 2);
  a->setEnabled(false);
  b->gameObject()->SetActive(false);
  renderer().RenderFrame();
  EXPECT_EQ(renderer().lastFrameStats().drawCalls, 0);
  b->gameObject()->SetActive(true);
  renderer().RenderFrame();
  EXPECT_EQ(renderer().lastFrameStats().drawCalls, 1);
}

TEST_F(CullingTest, FacesAreDroppedAsTheCameraSeesThemAlsoOnMirroredObjects) {
  struct Case {
    const char* name;
    Vector3 scale;
    float yaw;  // 180 turns the quad's back to the camera
    CullMode cull;
    bool drawn;
  };
  const Case cases[] = {{"front face, cull back", {1, 1, 1}, 0, CullMode::Back, true},
                        {"back face, cull back", {1, 1, 1}, 180, CullMode::Back, false},
                        {"back face, no culling", {1, 1, 1}, 180, CullMode::None, true},
                        {"mirrored front face, cull back", {-1, 1, 1}, 0, CullMode::Back, true},
                        {"mirrored front face, cull front", {-1, 1, 1}, 0, CullMode::Front, false},
                        {"mirrored back face, cull back", {1, 1, -1}, 180, CullMode::Back, true}};
  MakeCamera({0, 0, 0}, 1.0f);
  auto material = Unlit({1, 0, 0});
  MeshRenderer* quadRenderer = MakeQuad({0, 0, 5}, 1, 1, material);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    material->cull = c.cull;
    quadRenderer->transform()->setLocalScale(c.scale);
    quadRenderer->transform()->setEulerAngles({0, c.yaw, 0});
    EXPECT_EQ(Frame().At(32, 32), c.drawn ? test::kRed : (Rgba8{0, 0, 0, 255}));
  }
}

TEST(Bounds, TransformedBoxHoldsTheTurnedAndScaledCorners) {
  Bounds unit = Bounds::FromCenterSize({0, 0, 0}, {2, 2, 2});
  Matrix4 m = glm::translate(Matrix4(1), {5, 0, 0}) * glm::mat4_cast(AngleAxis(45, {0, 1, 0})) *
              glm::scale(Matrix4(1), {1, 3, 1});
  Bounds moved = unit.Transformed(m);
  const float r = std::sqrt(2.0f);
  EXPECT_NEAR(moved.min.x, 5 - r, 1e-5f);
  EXPECT_NEAR(moved.max.x, 5 + r, 1e-5f);
  EXPECT_NEAR(moved.min.y, -3, 1e-5f);
  EXPECT_NEAR(moved.max.z, r, 1e-5f);
  EXPECT_TRUE(Bounds().Transformed(m).IsEmpty());
}

TEST(Bounds, SqrDistanceIsToTheNearestPointOfTheBox) {
  const Bounds box = Bounds::FromCenterSize({0, 0, 0}, {2, 2, 2});
  EXPECT_FLOAT_EQ(box.SqrDistance({0.5f, 0, 0}), 0.0f);
  EXPECT_FLOAT_EQ(box.SqrDistance({4, 0, 0}), 9.0f);
  EXPECT_FLOAT_EQ(box.SqrDistance({4, 5, 0}), 9.0f + 16.0f);
  EXPECT_EQ(Bounds().SqrDistance({0, 0, 0}), INFINITY);
}

TEST(Frustum, KeepsBoxesThatTouchTheVolumeOnly) {
  Frustum frustum(OrthographicProjection(1, 1, 0, 10));  // x, y in [-1, 1], z in [0, 10]
  EXPECT_TRUE(frustum.Intersects(Bounds::FromCenterSize({0, 0, 5}, {0.1f, 0.1f, 0.1f})));
  EXPECT_TRUE(frustum.Intersects(Bounds::FromCenterSize({1.2f, 0, 5}, {0.5f, 0.1f, 0.1f})));
  EXPECT_FALSE(frustum.Intersects(Bounds::FromCenterSize({1.3f, 0, 5}, {0.5f, 0.1f, 0.1f})));
  EXPECT_FALSE(frustum.Intersects(Bounds::FromCenterSize({0, 0, -0.2f}, {0.1f, 0.1f, 0.1f})));
  EXPECT_TRUE(frustum.Contains({0, 0, 0}));
  EXPECT_FALSE(frustum.Contains({0, 0, 10.1f}));
  EXPECT_FALSE(frustum.Intersects(Bounds()));
}

}  // namespace
}  // namespace engine
