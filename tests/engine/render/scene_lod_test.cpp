#include <gtest/gtest.h>

#include "engine/render/scene/lod_group.h"
#include "engine/render/scene/render_quality.h"
#include "engine/render/scene_test_support.h"

namespace engine {
namespace {

using test::Unlit;

// A 1 x 1 quad seen by a 60 degree camera from distance d covers 1 / (2 d tan 30) of the view's
// height: 0.87 at 1 m, 0.29 at 3 m, 0.087 at 10 m.
class LodTest : public test::SceneTest {
 protected:
  void TearDown() override {
    RenderQuality::current = RenderQuality::High();
    test::SceneTest::TearDown();
  }

  // A group of three levels, one quad each, drawn in distinct colours, at z = 10.
  LodGroup* ThreeLevels() {
    GameObject* root = GameObject::Create("Lod");
    root->transform()->setPosition({0, 0, 10});
    std::vector<LodGroup::Level> levels;
    const float thresholds[3] = {0.5f, 0.2f, 0.0f};
    for (int i = 0; i < 3; ++i) {
      MeshRenderer* r = MakeQuad({0.01f * static_cast<float>(i), 0, 0}, 1, 1, Unlit(Color::White()), 0, root->transform());
      renderers[i] = r;
      levels.push_back({thresholds[i], {Ref<MeshRenderer>(r)}});
    }
    auto* group = root->AddComponent<LodGroup>();
    group->SetLevels(std::move(levels));
    return group;
  }

  // Which of the three quads the last frame drew (-1: none or several).
  int DrawnLevel() {
    int drawn = -1, count = 0;
    for (const auto& draw : device.draws) {
      for (int i = 0; i < 3; ++i) {
        if (renderers[i] && draw.call.model == renderers[i]->transform()->localToWorldMatrix() &&
            draw.target == RenderTargetHandle{}) {
          drawn = i;
          ++count;
        }
      }
    }
    return count == 1 ? drawn : -1;
  }

  MeshRenderer* renderers[3] = {};
};

TEST_F(LodTest, EachCameraDrawsTheLevelItsViewOfTheGroupCallsFor) {
  struct Case {
    const char* name;
    float cameraZ;  // the group stands at z = 10
    float lodBias;
    int level;
  };
  const Case cases[] = {
      {"close: 0.87 of the view", 9.0f, 1.0f, 0},
      {"0.29 of the view", 7.0f, 1.0f, 1},
      {"far: 0.087 of the view", 0.0f, 1.0f, 2},
      {"close, but a low quality's bias", 9.0f, 0.4f, 1},
      {"0.29, a bias below the second threshold", 7.0f, 0.5f, 2},
      {"far, a bias above 1", 0.0f, 3.0f, 1},
  };
  LodGroup* group = ThreeLevels();
  Camera* camera = MakeCamera({0, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderQuality::current.lodBias = c.lodBias;
    camera->transform()->setPosition({0, 0, c.cameraZ});
    device.draws.clear();
    renderer().RenderFrame();
    EXPECT_EQ(group->LevelFor(*camera), c.level);
    EXPECT_EQ(DrawnLevel(), c.level);
    EXPECT_EQ(renderer().lastFrameStats().drawCalls, 1);
  }
}

TEST_F(LodTest, ARendererGivenToSeveralLevelsDrawsAtEachOfThem) {
  // One renderer serves the two nearer levels (with a mesh of its own for each), another the
  // farthest: at every distance exactly one of them draws.
  Camera* camera = MakeCamera({0, 0, 0});
  MeshRenderer* near = MakeQuad({0, 0, 10}, 1, 1, Unlit(Color::White()));
  MeshRenderer* far = MakeQuad({0.01f, 0, 10}, 1, 1, Unlit(Color::White()));
  auto coarse = std::make_shared<Mesh>(QuadMesh(), "coarse");
  auto* group = near->gameObject()->AddComponent<LodGroup>();
  group->SetLevels({{0.5f, {Ref<MeshRenderer>(near)}}, {0.2f, {Ref<MeshRenderer>(near)}}, {0.0f, {Ref<MeshRenderer>(far)}}});
  group->SetMeshLevels(*near, {near->mesh, coarse});
  struct Case {
    float cameraZ;
    MeshRenderer* drawn;
    bool coarseMesh;
  };
  for (const Case& c : {Case{9.0f, near, false}, Case{7.0f, near, true}, Case{0.0f, far, false}}) {
    SCOPED_TRACE(c.cameraZ);
    camera->transform()->setPosition({0, 0, c.cameraZ});
    device.draws.clear();
    renderer().RenderFrame();
    ASSERT_EQ(device.draws.size(), 1u);
    EXPECT_EQ(device.draws[0].call.model, c.drawn->transform()->localToWorldMatrix());
    if (c.drawn == near) {
      EXPECT_EQ(near->drawnMesh() == coarse, c.coarseMesh);
    }
  }
}

TEST_F(LodTest, TwoCamerasInOneFrameEachDrawTheirOwnLevel) {
  ThreeLevels();
  Camera* near = MakeCamera({0, 0, 9}, 0.0f, "Near");
  Camera* far = MakeCamera({0, 0, 0}, 0.0f, "Far");
  near->rect = {0, 0, 0.5f, 1};
  far->rect = {0.5f, 0, 0.5f, 1};
  far->depth = 1;
  renderer().RenderFrame();
  ASSERT_EQ(device.draws.size(), 2u);
  EXPECT_EQ(device.draws[0].call.model, renderers[0]->transform()->localToWorldMatrix());
  EXPECT_EQ(device.draws[1].call.model, renderers[2]->transform()->localToWorldMatrix());
}

TEST_F(LodTest, ADisabledGroupLeavesEveryLevelDrawing) {
  LodGroup* group = ThreeLevels();
  MakeCamera({0, 0, 0});
  renderer().RenderFrame();
  EXPECT_EQ(renderer().lastFrameStats().drawCalls, 1);
  group->setEnabled(false);
  renderer().RenderFrame();
  EXPECT_EQ(renderer().lastFrameStats().drawCalls, 3);
  group->setEnabled(true);
  renderer().RenderFrame();
  EXPECT_EQ(renderer().lastFrameStats().drawCalls, 1);
  DestroyImmediate(group->gameObject());
  renderer().RenderFrame();
  EXPECT_EQ(renderer().lastFrameStats().drawCalls, 0);
}

TEST_F(LodTest, MeshLevelsSwapTheMeshUntilOtherCodeFitsItsOwn) {
  Camera* camera = MakeCamera({0, 0, 0});
  MeshRenderer* r = MakeQuad({0, 0, 10}, 1, 1, Unlit(Color::White()));
  // The coarse level: two triangles where the fine one has eight.
  MeshData fineData = QuadMesh();
  const std::vector<std::uint32_t> once = fineData.indices;
  for (int i = 0; i < 3; ++i) fineData.indices.insert(fineData.indices.end(), once.begin(), once.end());
  auto fine = std::make_shared<Mesh>(fineData, "fine");
  r->mesh = fine;
  auto* group = r->gameObject()->AddComponent<LodGroup>();
  group->SetLevels({{0.5f, {}}, {0.0f, {}}});
  group->SetMeshLevels(*r, {fine, quad});
  renderer().RenderFrame();
  EXPECT_EQ(renderer().lastFrameStats().triangles, 2) << "far: the coarse mesh";
  camera->transform()->setPosition({0, 0, 9});
  renderer().RenderFrame();
  EXPECT_EQ(renderer().lastFrameStats().triangles, 8) << "near: the renderer's own";
  camera->transform()->setPosition({0, 0, 0});
  auto fitted = std::make_shared<Mesh>(fineData, "fitted");
  r->mesh = fitted;
  renderer().RenderFrame();
  EXPECT_EQ(renderer().lastFrameStats().triangles, 8) << "a mesh fitted since is drawn as it is";
  EXPECT_EQ(r->drawnMesh(), fitted);
}

TEST_F(LodTest, ACoarserMeshIsMadeOnceWhenACameraFirstPicksItsLevel) {
  Camera* camera = MakeCamera({0, 0, 9});
  MeshRenderer* r = MakeQuad({0, 0, 10}, 1, 1, Unlit(Color::White()));
  auto coarse = std::make_shared<Mesh>(QuadMesh(), "coarse");
  int made = 0;
  auto* group = r->gameObject()->AddComponent<LodGroup>();
  group->SetLevels({{0.5f, {}}, {0.0f, {}}});
  group->SetMeshLevels(*r, r->mesh, {[&] {
                         ++made;
                         return coarse;
                       }});
  renderer().RenderFrame();
  EXPECT_EQ(made, 0) << "near: nothing made";
  EXPECT_EQ(r->drawnMesh(), r->mesh);
  for (float z : {0.0f, 9.0f, 0.0f}) {
    camera->transform()->setPosition({0, 0, z});
    renderer().RenderFrame();
  }
  EXPECT_EQ(made, 1) << "made when first far, kept after";
  EXPECT_EQ(r->drawnMesh(), coarse);
}

TEST_F(LodTest, DetailsAreLeftOutWhenTheQualitySaysSo) {
  MakeCamera({0, 0, 0}, 2.0f);
  MakeQuad({0, 0, 5}, 1, 1, Unlit(Color::White()));
  MeshRenderer* shadow = MakeQuad({0, 0, 5}, 1, 1, Unlit(Color::White()));
  shadow->detail = true;
  renderer().RenderFrame();
  EXPECT_EQ(renderer().lastFrameStats().drawCalls, 2);
  RenderQuality::current = RenderQuality::Low();
  renderer().RenderFrame();
  EXPECT_EQ(renderer().lastFrameStats().drawCalls, 1);
}

TEST_F(LodTest, ALowerRenderScaleDrawsTheSceneSmallerAndStretchesItOverTheScreen) {
  // An orthographic view 2 units high; a white quad over its upper left quarter.
  MakeCamera({0, 0, 0}, 1.0f);
  MakeQuad({-0.5f, 0.5f, 5}, 1, 1, Unlit(Color::White()));
  for (float scale : {1.0f, 0.5f}) {
    SCOPED_TRACE(scale);
    RenderQuality::current.renderScale = scale;
    device.draws.clear();
    const Image frame = Frame();
    // Upper left white, the rest black, the same at both scales.
    EXPECT_EQ(frame.At(8, 8), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(frame.At(kSize - 8, 8), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(frame.At(8, kSize - 8), (Rgba8{0, 0, 0, 255}));
    ASSERT_FALSE(device.draws.empty());
    const bool intoTarget = device.draws.front().target != RenderTargetHandle{};
    EXPECT_EQ(intoTarget, scale < 1.0f) << "the camera drew into the scaled target";
    if (scale < 1.0f) {
      EXPECT_EQ(device.TargetSize(device.draws.front().target), glm::ivec2(kSize / 2, kSize / 2));
      EXPECT_EQ(device.draws.back().target, RenderTargetHandle{}) << "then the copy onto the screen";
    }
  }
}

}  // namespace
}  // namespace engine
