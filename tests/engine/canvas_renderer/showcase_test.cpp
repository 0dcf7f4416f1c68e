#include <gtest/gtest.h>

#include "engine/canvas_renderer/canvas_test_support.h"
#include "engine/canvas_renderer/showcase_scene.h"
#include "engine/render/gl/gl_context.h"
#include "engine/render/gl/gl_device.h"

namespace canvas_test {
namespace {

using Showcase = PerScreenSize;

// Draws the showcase screen and writes it to <build>/canvas_renderer/ to be looked at.
TEST_P(Showcase, DrawsEveryKindOfElementAndWritesAPicture) {
  const int width = this->width(), height = this->height();
  BuildShowcase();
  engine::Image screen = Frame();
  const std::string name = "showcase_" + std::to_string(width) + "x" + std::to_string(height);
  EXPECT_FALSE(Save(screen, name).empty());

  const float s = static_cast<float>(height) / 1080.0f;
  auto at = [&](float x, float y) {  // canvas units from the screen's centre
    return At(screen, static_cast<int>(width * 0.5f + x * s), static_cast<int>(height * 0.5f + y * s));
  };
  EXPECT_TRUE(Near(At(screen, 2, 2), {18, 28, 48, 255}, 2)) << "the backdrop";
  EXPECT_TRUE(Near(at(-500, 0), {31, 47, 79, 255}, 12)) << "the panel, shaded";
  EXPECT_TRUE(Near(at(150 - 200, -10), {80, 170, 255, 255}, 2)) << "the filled part of the bar";
  EXPECT_TRUE(Near(at(150 + 200, -10), {15, 22, 38, 255}, 2)) << "the empty part of the track";
  EXPECT_TRUE(Near(at(-400 + 85, -40 + 10), {90, 220, 120, 255}, 2)) << "the ring's filled side";
  EXPECT_TRUE(Near(at(-400 - 85, -40 + 10), {34, 52, 88, 255}, 12)) << "the ring's open part shows the panel";
  EXPECT_EQ(Stats().canvases, 1);
  EXPECT_LE(Stats().drawCalls, 12);
}

INSTANTIATE_TEST_SUITE_P(Screens, Showcase,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1920, 1080}, ScreenSize{1000, 1000}),
                         ScreenName);

// The same screen through the GL device (Mesa offscreen) and the software device.
class GlParity : public CanvasRenderTest {
 protected:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 360;

  static void SetUpTestSuite() {
    context = engine::GlContext::Create({.offscreen = true, .width = kWidth, .height = kHeight}).release();
    if (context) device = engine::GlDevice::Create(*context).release();
  }
  static void TearDownTestSuite() {
    delete device;
    delete context;
    device = nullptr;
    context = nullptr;
  }

  static inline engine::GlContext* context = nullptr;
  static inline engine::GlDevice* device = nullptr;
};

TEST_F(GlParity, GlAndSoftwareDevicesDrawTheSameCanvas) {
  if (!device) GTEST_SKIP() << "no offscreen GL ES 3.0 context on this machine";
  SetScreen(kWidth, kHeight);
  BuildShowcase();
  engine::Image soft = Frame();

  engine::ui::CanvasRenderer::Main().ReleaseDeviceResources();
  engine::RenderSystem::Main().SetDevice(device);
  engine::Image gl = Frame(0);
  engine::ui::CanvasRenderer::Main().ReleaseDeviceResources();
  engine::RenderSystem::Main().SetDevice(device_.get());
  Save(gl, "parity_gl");
  Save(soft, "parity_software");

  ASSERT_EQ(gl.Width(), soft.Width());
  ASSERT_EQ(gl.Height(), soft.Height());
  int different = 0, worst = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      Rgba8 a = gl.At(x, y), b = soft.At(x, y);
      int off = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      worst = std::max(worst, off);
      different += off > 6;
    }
  }
  EXPECT_LT(different, kWidth * kHeight / 500) << "worst channel difference " << worst;
}

}  // namespace
}  // namespace canvas_test
