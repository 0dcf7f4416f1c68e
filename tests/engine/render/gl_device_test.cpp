#include "engine/render/gl/gl_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/png.h"
#include "engine/render/gl/gl_context.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/parity_scene.h"
#include "engine/render/render_test_util.h"
#include "engine/render/screenshot.h"
#include "engine/render/soft/soft_device.h"

namespace engine {
namespace {

namespace mp = material_property;
using test::QuadAt;

// One offscreen context (SDL's offscreen driver on Mesa) for the whole suite; every test is
// skipped when it cannot be made, e.g. on a machine without Mesa's EGL.
class GlOffscreen : public testing::Test {
 protected:
  static constexpr int kScreenWidth = 96;
  static constexpr int kScreenHeight = 64;

  static void SetUpTestSuite() {
    context = GlContext::Create({.offscreen = true, .width = kScreenWidth, .height = kScreenHeight}).release();
    if (context) device = GlDevice::Create(*context).release();
  }
  static void TearDownTestSuite() {
    delete device;
    delete context;
    device = nullptr;
    context = nullptr;
  }
  void SetUp() override {
    if (!device) GTEST_SKIP() << "no offscreen GL ES 3.0 context on this machine";
    device->SetRenderTarget({});
  }

  static DrawCall FullQuad(MeshHandle quad, const MaterialParams& material) {
    DrawCall call;
    call.mesh = quad;
    call.shader = device->FindShader("unlit");
    call.material = &material;
    call.model = QuadAt(0, 0, 1, 1, 1);
    call.viewProjection = test::OrthoCamera(0.5f, 0.5f);
    call.depthTest = false;
    return call;
  }

  static inline GlContext* context = nullptr;
  static inline GlDevice* device = nullptr;
};

TEST_F(GlOffscreen, RunsOnMesaWithTheScreenSizeAsked) {
  EXPECT_TRUE(context->IsOffscreen());
  EXPECT_EQ(context->DrawableSize(), glm::ivec2(kScreenWidth, kScreenHeight));
  EXPECT_EQ(device->TargetSize({}), glm::ivec2(kScreenWidth, kScreenHeight));
  EXPECT_NE(context->Version().find("OpenGL ES 3"), std::string::npos) << context->Version();
}

TEST_F(GlOffscreen, RenderTargetReadsBackTopRowFirst) {
  RenderTargetHandle target = device->CreateRenderTarget({4, 4, false});
  ASSERT_TRUE(device->SetRenderTarget(target));
  device->Clear({glm::vec4(0), std::nullopt});
  MeshHandle quad = device->CreateMesh(QuadMesh());
  MaterialParams picture;
  picture.SetTexture(mp::kMainTexture, device->CreateTexture(test::FourColors(), {TextureWrap::Clamp,
                                                                                   TextureWrap::Clamp,
                                                                                   TextureFilter::Point, 1}));
  ASSERT_TRUE(device->Draw(FullQuad(quad, picture)));
  std::optional<Image> image = device->ReadPixels(target);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->At(0, 0), test::kRed);
  EXPECT_EQ(image->At(3, 0), test::kGreen);
  EXPECT_EQ(image->At(0, 3), test::kBlue);
  EXPECT_EQ(image->At(3, 3), test::kWhite);
  EXPECT_EQ(device->CurrentRenderTarget(), target) << "reading does not change the target";
  device->DestroyRenderTarget(target);
  device->DestroyMesh(quad);
}

TEST_F(GlOffscreen, DrawsTheSameAsTheSoftwareDevice) {
  // Both back ends draw the same scene; they may differ by rounding only.
  constexpr int kWidth = 120, kHeight = 80;
  Image gl = test::DrawParityScene(*device, kWidth, kHeight);
  SoftwareDevice soft(8, 8);
  Image software = test::DrawParityScene(soft, kWidth, kHeight);
  ASSERT_EQ(gl.Width(), kWidth);
  ASSERT_EQ(software.Width(), kWidth);

  constexpr int kTolerance = 3;
  int differing = 0, worst = 0, distinct = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      Rgba8 a = gl.At(x, y), b = software.At(x, y);
      int diff = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
      worst = std::max(worst, diff);
      if (diff > kTolerance) {
        if (++differing <= 5) ADD_FAILURE() << "pixel " << x << ", " << y << " differs by " << diff;
      }
      if (a != gl.At(0, 0)) ++distinct;
    }
  }
  EXPECT_EQ(differing, 0) << "worst difference " << worst;
  EXPECT_GT(distinct, kWidth * kHeight / 3) << "the scene should cover much of the target";
  if (differing) {
    EXPECT_TRUE(SavePng(std::filesystem::path(MARVEK_BINARY_DIR) / "parity_gl.png", gl));
    EXPECT_TRUE(SavePng(std::filesystem::path(MARVEK_BINARY_DIR) / "parity_software.png", software));
  }
}

TEST_F(GlOffscreen, ScreenshotWritesTheScreenAsAnOpaquePng) {
  device->SetRenderTarget({});
  device->Clear({glm::vec4(0, 0, 1, 0.5f), 1.0f});
  MeshHandle quad = device->CreateMesh(QuadMesh());
  MaterialParams red;
  red.SetColor(mp::kColor, {1, 0, 0, 1});
  DrawCall call = FullQuad(quad, red);
  call.model = QuadAt(-0.25f, 0.25f, 1, 0.5f, 0.5f);  // top-left quarter
  call.viewProjection = test::OrthoCamera(0.5f, 0.5f);
  ASSERT_TRUE(device->Draw(call));

  auto path = std::filesystem::temp_directory_path() / "marvek_render_test" / "screen.png";
  ASSERT_TRUE(Screenshot(*device, {}, path));
  std::optional<Image> image = LoadPng(path);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Width(), kScreenWidth);
  EXPECT_EQ(image->Height(), kScreenHeight);
  EXPECT_EQ(image->At(2, 2), test::kRed);
  EXPECT_EQ(image->At(kScreenWidth - 3, kScreenHeight - 3), test::kBlue);
  EXPECT_EQ(image->At(kScreenWidth / 2 + 1, 2), test::kBlue);
  std::filesystem::remove_all(path.parent_path());
  device->DestroyMesh(quad);
}

// A material that leaves a texture or the clip rect to its fallback is drawn by a program
// without that fetch or test (GlShaderRegistry); it must draw exactly what the fallback gives.
TEST_F(GlOffscreen, ProgramsWithoutATextureOrClipDrawWhatTheirFallbacksWould) {
  RenderTargetHandle target = device->CreateRenderTarget({8, 8, false});
  MeshHandle quad = device->CreateMesh(QuadMesh());
  const TextureSettings point{TextureWrap::Clamp, TextureWrap::Clamp, TextureFilter::Point, 1};
  TextureHandle white = device->CreateTexture(Image(1, 1, Rgba8{255, 255, 255, 255}), point);
  TextureHandle clear = device->CreateTexture(Image(1, 1, Rgba8{0, 0, 0, 0}), point);
  device->SetLighting({{0.3f, -0.5f, 0.8f}, {0.9f, 0.8f, 0.7f}, {0.2f, 0.25f, 0.3f}});
  auto draw = [&](std::string_view shader, const MaterialParams& material) {
    EXPECT_TRUE(device->SetRenderTarget(target));
    device->Clear({glm::vec4(0.1f, 0.2f, 0.3f, 1.0f), std::nullopt});
    DrawCall call = FullQuad(quad, material);
    call.shader = device->FindShader(shader);
    call.cull = CullMode::None;
    EXPECT_TRUE(device->Draw(call));
    return *device->ReadPixels(target);
  };
  for (std::string_view shader : {"unlit", "ui", "lit"}) {
    SCOPED_TRACE(shader);
    MaterialParams plain;
    plain.SetColor(mp::kColor, {0.8f, 0.4f, 0.2f, 1.0f});
    plain.SetColor(mp::kEmission, {0.05f, 0.0f, 0.1f, 1.0f});
    MaterialParams given = plain;
    given.SetTexture(mp::kMainTexture, white);
    given.SetTexture(mp::kDecalTexture, clear);
    given.SetVector(mp::kClipRect, {-10.0f, 10.0f, 20.0f, 20.0f});  // clips nothing, but is set
    const Image without = draw(shader, plain), with = draw(shader, given);
    EXPECT_NE(without.At(4, 4), (Rgba8{26, 51, 76, 255})) << "the quad was drawn";
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) ASSERT_EQ(without.At(x, y), with.At(x, y)) << x << ", " << y;
    }
  }
  // A clip rect that is set still clips: the quad's left half only.
  MaterialParams clipped;
  clipped.SetVector(mp::kClipRect, {-1.0f, 1.0f, 1.0f, 2.0f});
  const Image half = draw("unlit", clipped);
  EXPECT_EQ(half.At(1, 4), (Rgba8{255, 255, 255, 255}));
  EXPECT_EQ(half.At(6, 4), (Rgba8{26, 51, 76, 255}));
  device->DestroyTexture(white);
  device->DestroyTexture(clear);
  device->DestroyMesh(quad);
  device->DestroyRenderTarget(target);
}

TEST_F(GlOffscreen, EachCombinationOfGivenPropertiesHasItsOwnProgramMadeOnce) {
  std::optional<GlShaderRegistry> registry = GlShaderRegistry::Build();
  ASSERT_TRUE(registry);
  const ShaderHandle lit = BuiltInShaderHandle("lit");
  TextureHandle texture = device->CreateTexture(Image(1, 1, Rgba8{255, 255, 255, 255}), {});
  MaterialParams plain, textured, decal;
  textured.SetTexture(mp::kMainTexture, texture);
  decal.SetTexture(mp::kDecalTexture, texture);
  const GlProgram* a = registry->Find(lit, &plain);
  const GlProgram* b = registry->Find(lit, &textured);
  const GlProgram* c = registry->Find(lit, &decal);
  ASSERT_TRUE(a && b && c);
  EXPECT_NE(a->Id(), b->Id());
  EXPECT_NE(a->Id(), c->Id());
  EXPECT_NE(b->Id(), c->Id());
  EXPECT_EQ(registry->Find(lit, nullptr), a) << "no material: every property at its fallback";
  EXPECT_EQ(registry->Find(lit, &plain), a) << "made once";
  EXPECT_EQ(registry->Find(BuiltInShaderHandle("no such program"), &plain), nullptr);
  device->DestroyTexture(texture);
}

TEST_F(GlOffscreen, StaleHandlesAreRefused) {
  MeshHandle quad = device->CreateMesh(QuadMesh());
  MaterialParams material;
  DrawCall call = FullQuad(quad, material);
  device->DestroyMesh(quad);
  EXPECT_FALSE(device->Draw(call));
  call.mesh = device->CreateMesh(QuadMesh());
  call.shader = device->FindShader("no such program");
  EXPECT_FALSE(device->Draw(call));
  EXPECT_FALSE(device->ReadPixels(RenderTargetHandle{99, 1}));
  device->DestroyMesh(call.mesh);
}

}  // namespace
}  // namespace engine
