#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/png.h"
#include "engine/render/gl/gl_context.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/scene/light.h"
#include "engine/render/scene/render_output.h"
#include "engine/render/scene_test_support.h"

namespace engine {
namespace {

using test::Unlit;

// The picture of a small scene: a perspective camera looking at a lit quad turned away from it,
// an opaque quad, a half-transparent mirrored picture in front, and a quad showing a render
// texture that a second camera bakes in the same frame.
void BuildScene(const std::shared_ptr<Mesh>& quad) {
  Camera* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
  camera->transform()->setPosition({0, 0.3f, -0.5f});
  camera->transform()->setEulerAngles({10, 0, 0});
  camera->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
  camera->cullingMask = ~(1u << 31);

  auto baked = std::make_shared<RenderTexture>(16, 16, 0);
  Camera* bake = GameObject::Create("Bake")->AddComponent<Camera>();
  bake->orthographic = true;
  bake->orthographicSize = 0.5f;
  bake->nearClipPlane = 0;
  bake->clearFlags = CameraClearFlags::SolidColor;
  bake->backgroundColor = Color::Clear();
  bake->cullingMask = 1u << 31;
  bake->targetTexture = baked;

  auto add = [&](Vector3 position, Vector3 euler, Vector3 scale, std::shared_ptr<Material> material, int layer) {
    GameObject* object = GameObject::Create("Quad");
    object->layer = layer;
    object->transform()->setPosition(position);
    object->transform()->setEulerAngles(euler);
    object->transform()->setLocalScale(scale);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = quad;
    renderer->setSharedMaterial(std::move(material));
  };
  Image checker(8, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) checker.Set(x, y, (x + y) % 2 ? Rgba8{240, 200, 40, 255} : Rgba8{30, 60, 200, 160});
  }
  // Bilinear sampling: under perspective a point-sampled texel edge can fall on a pixel centre,
  // where the back ends may rightly pick different texels.
  auto checkerTexture = std::make_shared<Texture2D>(checker);

  auto decal = Unlit({1, 0.6f, 0.2f, 0.8f}, true);
  decal->setMainTexture(checkerTexture);
  add({0.1f, 0.05f, 1}, {0, 0, 25}, {0.6f, 0.5f, 1}, decal, 31);

  auto lit = std::make_shared<Material>("lit");
  lit->setMainTexture(checkerTexture);
  lit->setMainTextureScale({2, 2});
  lit->SetTexture("_DecalTex", baked);
  add({0.6f, 0.2f, 3}, {0, 40, 0}, {3, 3, 1}, lit, 0);
  add({-1.2f, -0.1f, 3.5f}, {0, 0, 0}, {1.5f, 3, 1}, Unlit({0.2f, 0.8f, 0.3f}), 0);

  auto glass = Unlit({1, 1, 1, 0.5f}, true);
  glass->setMainTexture(std::make_shared<Texture2D>(test::FourColors()));
  glass->setMainTextureScale({-1, 1});
  add({-0.3f, 0.1f, 1.5f}, {0, 0, 0}, {1, 1, 1}, glass, 0);

  Light* sun = GameObject::Create("Sun")->AddComponent<Light>();
  sun->transform()->setEulerAngles({30, 20, 0});
  sun->intensity = 0.9f;
}

class GlSceneTest : public test::SceneTest {
 protected:
  static void SetUpTestSuite() {
    context = GlContext::Create({.offscreen = true, .width = kSize, .height = kSize}).release();
    if (context) gl = GlDevice::Create(*context).release();
  }
  static void TearDownTestSuite() {
    delete gl;
    delete context;
    gl = nullptr;
    context = nullptr;
  }
  void SetUp() override {
    if (!gl) GTEST_SKIP() << "no offscreen GL ES 3.0 context on this machine";
    SceneTest::SetUp();
  }

  static inline GlContext* context = nullptr;
  static inline GlDevice* gl = nullptr;
};

TEST_F(GlSceneTest, DrawsTheSameSceneAsTheSoftwareDevice) {
  BuildScene(quad);
  Image software = Frame();
  renderer().SetDevice(gl);
  renderer().RenderFrame();
  std::optional<Image> glImage = gl->ReadPixels({});
  ASSERT_TRUE(glImage);
  ASSERT_EQ(glImage->Width(), kSize);

  constexpr int kTolerance = 3;
  int differing = 0, distinct = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      Rgba8 a = glImage->At(x, y), b = software.At(x, y);
      int diff = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
      if (diff > kTolerance && ++differing <= 5) ADD_FAILURE() << "pixel " << x << ", " << y << " differs by " << diff;
      if (a != glImage->At(0, 0)) ++distinct;
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(distinct, kSize * kSize / 4) << "the scene should cover much of the screen";
  if (differing) {
    EXPECT_TRUE(SavePng(std::filesystem::path(MARVEK_BINARY_DIR) / "scene_gl.png", *glImage));
    EXPECT_TRUE(SavePng(std::filesystem::path(MARVEK_BINARY_DIR) / "scene_software.png", software));
  }
  renderer().SetDevice(&device);
}

// The outputs the app's loop makes. Each makes its own GL context, one at a time.
class RenderOutputTest : public testing::Test {
 protected:
  void SetUp() override { World::Get().Reset(); }
  void TearDown() override {
    World::Get().Reset();
    RenderSystem::Main().SetOutput(nullptr);
    std::filesystem::remove_all(folder);
  }

  // Blue background with a red square in the middle of a 64 x 48 screen.
  static void BuildSquare() {
    Camera* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1;
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 1, 1};
    auto* renderer = GameObject::Create("Square")->AddComponent<MeshRenderer>();
    renderer->transform()->setPosition({0, 0, 5});
    renderer->mesh = std::make_shared<Mesh>(QuadMesh());
    renderer->setSharedMaterial(Unlit({1, 0, 0}));
  }

  // One folder per test, so that tests run side by side do not remove each other's files.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 (std::string("marvek_scene_output_") +
                                  testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(RenderOutputTest, HeadlessScreenshotDrawsTheScreenAndSavesIt) {
  RenderSystem& renderer = RenderSystem::Main();
  renderer.SetOutput(RenderOutput::Create({.headless = true, .screenshot = true, .width = 64, .height = 48}));
  ASSERT_NE(renderer.output(), nullptr);
  EXPECT_TRUE(renderer.drawsScreen());
  if (renderer.output()->backend() != RenderBackend::GlOffscreen) {
    ADD_FAILURE() << "no offscreen GL here; the software device stood in";
  }
  EXPECT_EQ(renderer.ScreenSize(), glm::ivec2(64, 48));
  BuildSquare();
  renderer.RenderFrame();
  renderer.Present();
  ASSERT_TRUE(renderer.SaveScreenshot(folder / "shot.png"));
  std::optional<Image> shot = LoadPng(folder / "shot.png");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->Width(), 64);
  EXPECT_EQ(shot->At(32, 24), test::kRed);
  EXPECT_EQ(shot->At(2, 2), test::kBlue);

  // Asked for during a frame, it is taken when the frame is drawn.
  renderer.RequestScreenshot(folder / "requested.png");
  EXPECT_FALSE(std::filesystem::exists(folder / "requested.png"));
  renderer.RenderFrame();
  EXPECT_TRUE(std::filesystem::exists(folder / "requested.png"));
}

TEST_F(RenderOutputTest, HeadlessWithoutScreenshotDrawsOnlyRenderTextures) {
  RenderSystem& renderer = RenderSystem::Main();
  renderer.SetOutput(RenderOutput::Create({.headless = true, .width = 64, .height = 48}));
  ASSERT_NE(renderer.output(), nullptr);
  EXPECT_EQ(renderer.output()->backend(), RenderBackend::Software);
  EXPECT_EQ(renderer.output()->glContext(), nullptr);
  EXPECT_FALSE(renderer.drawsScreen());
  BuildSquare();
  auto target = std::make_shared<RenderTexture>(8, 8, 0);
  Camera* bake = GameObject::Create("Bake")->AddComponent<Camera>();
  bake->orthographic = true;
  bake->clearFlags = CameraClearFlags::SolidColor;
  bake->backgroundColor = {0, 1, 0, 1};
  bake->targetTexture = target;
  renderer.RenderFrame();
  EXPECT_EQ(renderer.lastFrameStats().cameras, 1);
  EXPECT_EQ(target->ReadPixels()->At(4, 4), test::kGreen);
  EXPECT_FALSE(renderer.SaveScreenshot(folder / "none.png"));
  EXPECT_FALSE(std::filesystem::exists(folder / "none.png"));
}

}  // namespace
}  // namespace engine
