#include "engine/render/decal_clip_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/render/gl/gl_context.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/render_test_util.h"
#include "engine/render/soft/soft_device.h"

namespace engine {
namespace {

namespace mp = material_property;
using test::QuadAt;

constexpr int kSize = 40;

// Decals as the decal camera draws them, into a clear target without depth: a 4 x 2 picture
// (red, green on top; blue, white below) mirrored on a clamped texture, a tinted layer clipped
// to an area, and a turned half-transparent one over both.
Image DrawDecals(RenderDevice& device) {
  RenderTargetHandle target = device.CreateRenderTarget({kSize, kSize, false});
  MeshHandle quad = device.CreateMesh(QuadMesh());
  Image picture(4, 2);
  for (int x = 0; x < 4; ++x) {
    picture.Set(x, 0, x < 2 ? test::kRed : test::kGreen);
    picture.Set(x, 1, x < 2 ? test::kBlue : test::kWhite);
  }
  TextureHandle texture = device.CreateTexture(picture, {TextureWrap::Clamp, TextureWrap::Clamp, TextureFilter::Point, 1});
  EXPECT_TRUE(target && quad && texture);
  device.SetRenderTarget(target);
  device.Clear({glm::vec4(0), std::nullopt});
  auto draw = [&](const MaterialParams& material, const glm::mat4& model) {
    DrawCall call;
    call.mesh = quad;
    call.shader = device.FindShader(kDecalClipProgram);
    call.material = &material;
    call.model = model;
    call.viewProjection = test::OrthoCamera(0.5f, 0.5f);
    call.blend = BlendMode::Alpha;
    call.depthTest = false;
    call.depthWrite = false;
    EXPECT_TRUE(device.Draw(call));
  };
  MaterialParams mirrored;
  mirrored.SetTexture(mp::kMainTexture, texture);
  mirrored.SetTextureScale(mp::kMainTexture, {-1, -1});
  draw(mirrored, QuadAt(-0.25f, 0.25f, 1.02f, 0.4f, 0.2f));
  MaterialParams clipped;
  clipped.SetColor(mp::kColor, {0.2f, 0.8f, 0.4f, 1});
  clipped.SetVector(mp::kClipRect, {0.05f, -0.05f, 0.3f, 0.35f});  // left, top, width, height
  draw(clipped, QuadAt(0.25f, -0.25f, 1.01f, 0.8f, 0.8f));
  MaterialParams over;
  over.SetColor(mp::kColor, {1, 1, 0, 0.5f});
  draw(over, QuadAt(0, 0, 1.0f, 0.3f, 0.1f, 30));
  std::optional<Image> pixels = device.ReadPixels(target);
  EXPECT_TRUE(pixels);
  return pixels ? *pixels : Image();
}

Rgba8 At(const Image& image, float x, float y) {  // world x, y of the 1 x 1 view
  return image.At(static_cast<int>((x + 0.5f) * kSize), static_cast<int>((0.5f - y) * kSize));
}

TEST(DecalClipProgram, MirrorsOnAClampedTextureTintsAndClips) {
  SoftwareDevice device(8, 8);
  Image image = DrawDecals(device);
  // Mirrored both ways: white top-left, blue top-right, green bottom-left, red bottom-right.
  EXPECT_EQ(At(image, -0.4f, 0.3f), test::kWhite);
  EXPECT_EQ(At(image, -0.1f, 0.3f), test::kBlue);
  EXPECT_EQ(At(image, -0.4f, 0.2f), test::kGreen);
  EXPECT_EQ(At(image, -0.1f, 0.2f), test::kRed);
  // Clipped to x 0.05..0.35, y -0.05..-0.4 although the quad reaches from -0.15 to 0.65.
  EXPECT_EQ(At(image, 0.2f, -0.2f), (Rgba8{51, 204, 102, 255}));
  EXPECT_EQ(At(image, 0.02f, -0.2f), test::kClear);
  EXPECT_EQ(At(image, 0.4f, -0.2f), test::kClear);
  EXPECT_EQ(At(image, 0.2f, -0.02f), test::kClear);
  EXPECT_EQ(At(image, 0.2f, -0.43f), test::kClear);
  // Half-transparent yellow over clear: premultiplied in the target.
  EXPECT_EQ(At(image, 0.0f, 0.0f), (Rgba8{128, 128, 0, 128}));
  EXPECT_EQ(At(image, 0.0f, 0.1f), test::kClear) << "the turned bar is 0.1 high";
}

TEST(DecalClipProgram, TheGlProgramDrawsWhatTheSoftwareTwinDraws) {
  auto context = GlContext::Create({.offscreen = true, .width = 16, .height = 16});
  std::unique_ptr<GlDevice> gl = context ? GlDevice::Create(*context) : nullptr;
  if (!gl) GTEST_SKIP() << "no offscreen GL ES 3.0 context on this machine";
  SoftwareDevice soft(8, 8);
  const Image a = DrawDecals(*gl), b = DrawDecals(soft);
  ASSERT_EQ(a.Width(), b.Width());
  int differing = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const Rgba8 p = a.At(x, y), q = b.At(x, y);
      const int diff = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
      if (diff > 3 && ++differing <= 5) ADD_FAILURE() << "pixel " << x << ", " << y << " differs by " << diff;
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace engine
