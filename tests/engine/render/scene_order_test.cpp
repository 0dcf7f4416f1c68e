#include <gtest/gtest.h>

#include "engine/render/scene_test_support.h"

namespace engine {
namespace {

using test::Unlit;

using DrawOrderTest = test::SceneTest;

std::vector<float> DrawnDepths(const test::RecordingDevice& device) {
  std::vector<float> z;
  for (const auto& draw : device.draws) z.push_back(draw.z());
  return z;
}

TEST_F(DrawOrderTest, OpaqueFrontToBackThenTransparentBackToFront) {
  MakeCamera({0, 0, 0}, 2.0f);
  for (float z : {8.0f, 4.0f}) MakeQuad({0, 0, z}, 1, 1, Unlit(Color::White()));
  for (float z : {6.0f, 3.0f, 9.0f}) MakeQuad({0, 0, z}, 1, 1, Unlit(Color::White(), true));
  auto background = Unlit(Color::White());
  background->renderQueue = render_queue::kBackground;
  MakeQuad({0, 0, 2}, 1, 1, background);

  renderer().RenderFrame();
  EXPECT_EQ(DrawnDepths(device), (std::vector<float>{2, 4, 8, 9, 6, 3}));
  ASSERT_EQ(device.draws.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    bool transparent = i >= 3;
    EXPECT_EQ(device.draws[i].call.blend, transparent ? BlendMode::Alpha : BlendMode::Opaque) << i;
    EXPECT_EQ(device.draws[i].call.depthWrite, !transparent) << i;
    EXPECT_TRUE(device.draws[i].call.depthTest) << i;
  }
}

TEST_F(DrawOrderTest, WithoutADepthBufferOpaqueObjectsAreDrawnBackToFrontToo) {
  Camera* camera = MakeCamera({0, 0, 0}, 0.5f);
  camera->targetTexture = std::make_shared<RenderTexture>(16, 16, 0);
  for (float z : {1.0f, 1.02f, 1.01f}) MakeQuad({0, 0, z}, 1, 1, Unlit(Color::White()));
  renderer().RenderFrame();
  EXPECT_EQ(DrawnDepths(device), (std::vector<float>{1.02f, 1.01f, 1.0f}));
}

TEST_F(DrawOrderTest, TransparentLayersBlendOverTheOpaqueSceneFarthestFirst) {
  // Black background; an opaque red quad behind two half-transparent ones, made in the wrong
  // order on purpose. Drawn in the right order the nearest (green) is on top of blue over red.
  MakeCamera({0, 0, 0}, 2.0f);
  MakeQuad({0, 0, 3}, 1, 1, Unlit({0, 1, 0, 0.5f}, true));
  MakeQuad({0, 0, 4}, 1, 1, Unlit({0, 0, 1, 0.5f}, true));
  MakeQuad({0, 0, 5}, 2, 2, Unlit({1, 0, 0, 1}));
  MakeQuad({0, 0, 10}, 3, 3, Unlit({1, 1, 1, 1}));  // hidden behind the red quad by depth
  Image image = Frame();
  // blue over red: (0.5, 0, 0.5); green over that: (0.25, 0.5, 0.25).
  Rgba8 centre = image.At(32, 32);
  EXPECT_NEAR(centre.r, 64, 2);
  EXPECT_NEAR(centre.g, 128, 2);
  EXPECT_NEAR(centre.b, 64, 2);
  EXPECT_EQ(image.At(32 + 12, 32), test::kRed) << "outside the glass the red quad covers the white one";
}

TEST_F(DrawOrderTest, CamerasDrawInDepthOrderIntoTheSameTarget) {
  // Camera A clears to blue and draws a wide green quad; camera B keeps A's colours (depth-only
  // clear) and adds a small red quad. Whichever has the higher depth draws last.
  auto target = std::make_shared<RenderTexture>(32, 32, 24);
  struct Case {
    const char* name;
    float depthA, depthB;
    Rgba8 centre;
  };
  const Case cases[] = {{"A then B", 0, 1, test::kRed}, {"B then A", 2, 1, test::kGreen}};
  Camera* a = MakeCamera({0, 0, 0}, 1.0f, "A");
  Camera* b = MakeCamera({0, 0, 0}, 1.0f, "B");
  a->backgroundColor = {0, 0, 1, 1};
  a->cullingMask = 1u << 1;
  b->clearFlags = CameraClearFlags::Depth;
  b->cullingMask = 1u << 2;
  MakeQuad({0, 0, 5}, 1.5f, 1.5f, Unlit({0, 1, 0}), 1);
  MakeQuad({0, 0, 6}, 0.5f, 0.5f, Unlit({1, 0, 0}), 2);  // farther, but drawn by the later camera
  a->targetTexture = b->targetTexture = target;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    a->depth = c.depthA;
    b->depth = c.depthB;
    renderer().RenderFrame();
    std::optional<Image> image = target->ReadPixels();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->At(16, 16), c.centre);
    EXPECT_EQ(image->At(1, 1), test::kBlue);
  }
}

TEST_F(DrawOrderTest, TheScreenShowsRenderTexturesDrawnInTheSameFrame) {
  // The screen camera has the lower depth, yet the render texture it shows is drawn first.
  auto baked = std::make_shared<RenderTexture>(8, 8, 0);
  Camera* screen = MakeCamera({0, 0, 0}, 1.0f, "Screen");
  screen->depth = -5;
  screen->cullingMask = 1u << 0;
  Camera* bake = MakeCamera({0, 0, 0}, 1.0f, "Bake");
  bake->depth = 5;
  bake->targetTexture = baked;
  bake->cullingMask = 1u << 31;
  bake->backgroundColor = {0, 1, 0, 1};
  auto showsBake = Unlit(Color::White());
  showsBake->setMainTexture(baked);
  MakeQuad({0, 0, 5}, 2, 2, showsBake, 0);
  EXPECT_EQ(Frame().At(32, 32), test::kGreen);
}

}  // namespace
}  // namespace engine
