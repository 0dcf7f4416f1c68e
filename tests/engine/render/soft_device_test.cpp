#include "engine/render/soft/soft_device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/color_convert.h"
#include "engine/render/render_test_util.h"

namespace engine {
namespace {

using test::kBlue;
using test::kClear;
using test::kGreen;
using test::kRed;
using test::kWhite;
using test::QuadAt;

namespace mp = material_property;

// A 16 x 16 target seen by an orthographic camera whose view is 1 x 1 world units centred on the
// origin, so that one pixel is 1/16 unit and pixel (0, 0) is at the top-left corner.
class SoftQuads : public testing::Test {
 protected:
  static constexpr int kSize = 16;

  void SetUp() override {
    target = device.CreateRenderTarget({kSize, kSize, true});
    ASSERT_TRUE(target);
    ASSERT_TRUE(device.SetRenderTarget(target));
    device.Clear({glm::vec4(0), 1.0f});
    quad = device.CreateMesh(QuadMesh());
    unlit = device.FindShader("unlit");
    ASSERT_TRUE(quad && unlit);
  }

  DrawCall Quad(const glm::mat4& model, const MaterialParams& material) const {
    DrawCall call;
    call.mesh = quad;
    call.shader = unlit;
    call.material = &material;
    call.model = model;
    call.viewProjection = test::OrthoCamera(0.5f, 0.5f);
    call.depthTest = false;
    return call;
  }
  // The whole view, at depth 1.
  DrawCall FullQuad(const MaterialParams& material) const { return Quad(QuadAt(0, 0, 1, 1, 1), material); }

  Image Read() { return *device.ReadPixels(target); }

  SoftwareDevice device{32, 32};
  RenderTargetHandle target;
  MeshHandle quad;
  ShaderHandle unlit;
};

TEST_F(SoftQuads, TintMultipliesTheTexture) {
  TextureHandle grey = device.CreateTexture(Image(1, 1, {128, 255, 64, 255}));
  MaterialParams material;
  material.SetTexture(mp::kMainTexture, grey);
  material.SetColor(mp::kColor, {1.0f, 0.5f, 1.0f, 0.5f});
  ASSERT_TRUE(device.Draw(FullQuad(material)));
  Image image = Read();
  EXPECT_EQ(image.At(0, 0), (Rgba8{128, 128, 64, 128}));
  EXPECT_EQ(image.At(15, 15), (Rgba8{128, 128, 64, 128}));
}

TEST_F(SoftQuads, TextureScaleAndOffsetPlaceAndMirrorThePicture) {
  struct Case {
    const char* name;
    glm::vec2 scale, offset;
    Rgba8 topLeft, topRight, bottomLeft, bottomRight;
  };
  const Case cases[] = {
      {"upright", {1, 1}, {0, 0}, kRed, kGreen, kBlue, kWhite},
      {"mirrored left to right", {-1, 1}, {0, 0}, kGreen, kRed, kWhite, kBlue},
      {"mirrored top to bottom", {1, -1}, {0, 0}, kBlue, kWhite, kRed, kGreen},
      {"mirrored both ways", {-1, -1}, {0, 0}, kWhite, kBlue, kGreen, kRed},
      {"shifted half a picture", {1, 1}, {0.5f, 0}, kGreen, kRed, kWhite, kBlue},
      {"tiled twice", {2, 2}, {0, 0}, kRed, kGreen, kBlue, kWhite},
  };
  TextureHandle picture = device.CreateTexture(test::FourColors(), {TextureWrap::Repeat, TextureWrap::Repeat,
                                                                    TextureFilter::Point, 1});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MaterialParams material;
    material.SetTexture(mp::kMainTexture, picture);
    material.SetTextureScale(mp::kMainTexture, c.scale);
    material.SetTextureOffset(mp::kMainTexture, c.offset);
    ASSERT_TRUE(device.Draw(FullQuad(material)));
    Image image = Read();
    EXPECT_EQ(image.At(1, 1), c.topLeft);
    EXPECT_EQ(image.At(14, 1), c.topRight);
    EXPECT_EQ(image.At(1, 14), c.bottomLeft);
    EXPECT_EQ(image.At(14, 14), c.bottomRight);
  }
}

TEST_F(SoftQuads, MirroringWithClampWrapSmearsTheEdgeTexels) {
  // Negative coordinates clamp to the first column, so the whole quad shows it.
  TextureHandle picture =
      device.CreateTexture(test::FourColors(), {TextureWrap::Clamp, TextureWrap::Clamp, TextureFilter::Point, 1});
  MaterialParams material;
  material.SetTexture(mp::kMainTexture, picture);
  material.SetTextureScale(mp::kMainTexture, {-1, 1});
  ASSERT_TRUE(device.Draw(FullQuad(material)));
  Image image = Read();
  EXPECT_EQ(image.At(1, 1), kRed);
  EXPECT_EQ(image.At(14, 1), kRed);
}

TEST_F(SoftQuads, ClipRectAndScissorKeepTheQuadInside) {
  // The clip rectangle is in world units: left -0.25, top 0.5, 0.5 wide, 0.25 high covers pixel
  // columns 4..11 and rows 0..3. The scissor is in pixels.
  struct Case {
    const char* name;
    std::optional<glm::vec4> clipRect;
    std::optional<PixelRect> scissor;
    PixelRect expected;
  };
  const Case cases[] = {
      {"clip rectangle", glm::vec4(-0.25f, 0.5f, 0.5f, 0.25f), std::nullopt, {4, 0, 8, 4}},
      {"scissor", std::nullopt, PixelRect{2, 5, 3, 7}, {2, 5, 3, 7}},
      {"both", glm::vec4(-0.25f, 0.5f, 0.5f, 0.25f), PixelRect{0, 2, 6, 14}, {4, 2, 2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device.Clear({glm::vec4(0), 1.0f});
    MaterialParams material;
    if (c.clipRect) material.SetVector(mp::kClipRect, *c.clipRect);
    DrawCall call = FullQuad(material);
    call.scissor = c.scissor;
    ASSERT_TRUE(device.Draw(call));
    Image image = Read();
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        bool inside = x >= c.expected.x && x < c.expected.x + c.expected.width && y >= c.expected.y &&
                      y < c.expected.y + c.expected.height;
        ASSERT_EQ(image.At(x, y), inside ? kWhite : kClear) << x << ", " << y;
      }
    }
  }
}

TEST_F(SoftQuads, BlendModesCombineWithWhatIsThere) {
  struct Case {
    const char* name;
    BlendMode mode;
    glm::vec4 under, over;
    Rgba8 expected;
  };
  const Case cases[] = {
      {"alpha over opaque", BlendMode::Alpha, {1, 0, 0, 1}, {1, 1, 1, 0.5f}, {255, 128, 128, 255}},
      {"alpha over transparent", BlendMode::Alpha, {0, 0, 0, 0}, {0, 0, 1, 0.5f}, {0, 0, 128, 128}},
      {"alpha over half transparent", BlendMode::Alpha, {0, 1, 0, 0.6f}, {1, 0, 0, 0.5f}, {128, 128, 0, 204}},
      {"additive keeps alpha", BlendMode::Additive, {0.5f, 0, 0, 0.5f}, {0.25f, 1, 0, 0.5f}, {160, 128, 0, 128}},
      {"opaque replaces", BlendMode::Opaque, {1, 0, 0, 1}, {0, 1, 0, 0.25f}, {0, 255, 0, 64}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device.Clear({c.under, 1.0f});
    MaterialParams material;
    material.SetColor(mp::kColor, c.over);
    DrawCall call = FullQuad(material);
    call.blend = c.mode;
    ASSERT_TRUE(device.Draw(call));
    EXPECT_EQ(Read().At(8, 8), c.expected);
  }
}

TEST_F(SoftQuads, LaterDrawsCoverEarlierOnesUnlessTheDepthTestSaysOtherwise) {
  MaterialParams near, far;
  near.SetColor(mp::kColor, {1, 0, 0, 1});
  far.SetColor(mp::kColor, {0, 0, 1, 1});
  // The near quad (z 1.00) covers the left half and more, the far quad (z 1.01) the right half and more.
  DrawCall nearCall = Quad(QuadAt(-0.125f, 0, 1.00f, 0.75f, 1), near);
  DrawCall farCall = Quad(QuadAt(0.125f, 0, 1.01f, 0.75f, 1), far);

  ASSERT_TRUE(device.Draw(nearCall));
  ASSERT_TRUE(device.Draw(farCall));
  EXPECT_EQ(Read().At(8, 8), kBlue) << "without depth test the last draw wins";

  device.Clear({glm::vec4(0), 1.0f});
  nearCall.depthTest = farCall.depthTest = true;
  ASSERT_TRUE(device.Draw(nearCall));
  ASSERT_TRUE(device.Draw(farCall));
  Image image = Read();
  EXPECT_EQ(image.At(8, 8), kRed) << "with depth test the nearer quad wins";
  EXPECT_EQ(image.At(1, 8), kRed);
  EXPECT_EQ(image.At(14, 8), kBlue);
}

TEST_F(SoftQuads, TransparentLayersBlendInDrawOrderAndSharedEdgesBlendOnce) {
  // Two half-transparent layers drawn back to front, as the decal camera draws them. The quads'
  // diagonals pass through pixel centres, which must be blended exactly once.
  MaterialParams bottom, top;
  bottom.SetColor(mp::kColor, {1, 0, 0, 0.6f});
  top.SetColor(mp::kColor, {0, 0, 1, 0.4f});
  DrawCall bottomCall = FullQuad(bottom), topCall = FullQuad(top);
  bottomCall.blend = topCall.blend = BlendMode::Alpha;
  ASSERT_TRUE(device.Draw(bottomCall));
  ASSERT_TRUE(device.Draw(topCall));
  Image image = Read();
  for (int i = 0; i < kSize; ++i) {
    // red 0.6 over clear: (0.6, 0, 0, 0.6); blue 0.4 over it: (0.36, 0, 0.4, 0.76)
    ASSERT_EQ(image.At(i, i), (Rgba8{92, 0, 102, 194})) << i;
    ASSERT_EQ(image.At(kSize - 1 - i, i), (Rgba8{92, 0, 102, 194})) << i;
  }
}

TEST_F(SoftQuads, CullingDropsBackFacesAndMirroredModelsTurnAround) {
  MaterialParams material;
  struct Case {
    const char* name;
    float scaleX;
    CullMode cull;
    bool drawn;
  };
  const Case cases[] = {{"front, cull back", 1, CullMode::Back, true},
                        {"front, cull front", 1, CullMode::Front, false},
                        {"mirrored, cull back", -1, CullMode::Back, false},
                        {"mirrored, no culling", -1, CullMode::None, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device.Clear({glm::vec4(0), 1.0f});
    DrawCall call = Quad(QuadAt(0, 0, 1, c.scaleX, 1), material);
    call.cull = c.cull;
    ASSERT_TRUE(device.Draw(call));
    EXPECT_EQ(Read().At(8, 8), c.drawn ? kWhite : kClear);
  }
}

TEST_F(SoftQuads, RotatedQuadCoversItsDiamond) {
  // A quad 0.5 x 0.5 turned 45 degrees: a diamond reaching 0.354 units (5.66 pixels) from the centre.
  MaterialParams material;
  ASSERT_TRUE(device.Draw(Quad(QuadAt(0, 0, 1, 0.5f, 0.5f, 45), material)));
  Image image = Read();
  EXPECT_EQ(image.At(8, 3), kWhite);
  EXPECT_EQ(image.At(3, 8), kWhite);
  EXPECT_EQ(image.At(4, 4), kClear);
  EXPECT_EQ(image.At(12, 12), kClear);
}

TEST_F(SoftQuads, ViewportPlacesTheViewAndBoundsClears) {
  device.SetViewport({8, 0, 8, 8});  // top-right quarter
  device.Clear({glm::vec4(0, 1, 0, 1), std::nullopt});
  MaterialParams material;
  ASSERT_TRUE(device.Draw(Quad(QuadAt(-0.25f, 0.25f, 1, 0.5f, 0.5f), material)));  // top-left of the view
  Image image = Read();
  EXPECT_EQ(image.At(9, 1), kWhite);
  EXPECT_EQ(image.At(14, 6), kGreen);
  EXPECT_EQ(image.At(1, 1), kClear) << "outside the viewport nothing is cleared or drawn";
  EXPECT_EQ(image.At(9, 12), kClear);
}

TEST_F(SoftQuads, IndexRangeDrawsPartOfTheMesh) {
  MaterialParams material;
  DrawCall call = FullQuad(material);
  call.firstIndex = 3;  // second triangle: bottom-left, top-right, top-left
  ASSERT_TRUE(device.Draw(call));
  Image image = Read();
  EXPECT_EQ(image.At(2, 2), kWhite);
  EXPECT_EQ(image.At(13, 13), kClear);

  call.indexCount = 4;
  EXPECT_FALSE(device.Draw(call)) << "not whole triangles";
  call.firstIndex = 6;
  call.indexCount = 3;
  EXPECT_FALSE(device.Draw(call)) << "past the end";
}

TEST_F(SoftQuads, RenderTargetTextureSamplesUprightInAnotherDraw) {
  // Draw the four-colour picture into a second target, then show that target's texture on a quad:
  // the picture must come out the same way up, as baked decal textures are shown on the car.
  RenderTargetHandle baked = device.CreateRenderTarget({4, 4, false});
  ASSERT_TRUE(device.SetRenderTarget(baked));
  MaterialParams picture;
  picture.SetTexture(mp::kMainTexture, device.CreateTexture(test::FourColors(), {TextureWrap::Clamp,
                                                                                  TextureWrap::Clamp,
                                                                                  TextureFilter::Point, 1}));
  ASSERT_TRUE(device.Draw(FullQuad(picture)));
  Image bakedImage = *device.ReadPixels(baked);
  EXPECT_EQ(bakedImage.At(0, 0), kRed);
  EXPECT_EQ(bakedImage.At(3, 3), kWhite);

  ASSERT_TRUE(device.SetRenderTarget(target));
  MaterialParams shown;
  shown.SetTexture(mp::kMainTexture, device.RenderTargetTexture(baked));
  ASSERT_TRUE(device.Draw(FullQuad(shown)));
  Image image = Read();
  EXPECT_EQ(image.At(1, 1), kRed);
  EXPECT_EQ(image.At(14, 1), kGreen);
  EXPECT_EQ(image.At(1, 14), kBlue);
}

TEST_F(SoftQuads, BilinearFilteringBlendsNeighbouringTexels) {
  // Two texels, black and white, stretched over 16 pixels: the centre columns are mid-grey and
  // the outer quarter keeps the texel colour (clamped).
  Image ramp(2, 1);
  ramp.Set(0, 0, {0, 0, 0, 255});
  ramp.Set(1, 0, {255, 255, 255, 255});
  MaterialParams material;
  material.SetTexture(mp::kMainTexture,
                      device.CreateTexture(ramp, {TextureWrap::Clamp, TextureWrap::Clamp, TextureFilter::Bilinear, 1}));
  ASSERT_TRUE(device.Draw(FullQuad(material)));
  Image image = Read();
  EXPECT_EQ(image.At(1, 8).r, 0);
  EXPECT_EQ(image.At(14, 8).r, 255);
  // Pixel 7's centre is at u = 7.5 / 16, 0.4375 of the way from texel centre 0.25 to texel centre 0.75.
  EXPECT_NEAR(image.At(7, 8).r, 0.4375 * 255, 1.0);
  EXPECT_NEAR(image.At(8, 8).r, 0.5625 * 255, 1.0);
}

TEST(SoftDevice, LitAndUiProgramsShadeAsDocumented) {
  SoftwareDevice device(8, 8);
  MeshData quad = QuadMesh();
  quad.colors = {{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}};
  MeshHandle mesh = device.CreateMesh(quad);
  // The light travels along +z into the quad's front (normal -z) at 60 degrees: n.l = 0.5.
  device.SetLighting({glm::vec3(0, -std::sqrt(3.0f) / 2, 0.5f), glm::vec3(0.8f), glm::vec3(0.1f, 0.2f, 0.3f)});
  MaterialParams material;
  material.SetColor(mp::kColor, {0.5f, 1, 1, 0.75f});
  material.SetColor(mp::kEmission, {0, 0, 0.25f, 1});
  struct Case {
    const char* shader;
    Rgba8 expected;
  };
  // lit: albedo (0.5, 1, 1) x (ambient + 0.8 x 0.5) + emission = (0.25, 0.6, 0.7 + 0.25), alpha 0.75
  // ui: vertex red x colour = (0.5, 0, 0, 0.75)
  const Case cases[] = {{"lit", {64, 153, 242, 191}}, {"ui", {128, 0, 0, 191}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shader);
    device.Clear({glm::vec4(0), 1.0f});
    DrawCall call;
    call.mesh = mesh;
    call.shader = device.FindShader(c.shader);
    call.material = &material;
    call.model = QuadAt(0, 0, 1, 1, 1);
    call.viewProjection = test::OrthoCamera(0.5f, 0.5f);
    ASSERT_TRUE(device.Draw(call));
    EXPECT_EQ(device.ReadPixels({})->At(4, 4), c.expected);
  }
}

TEST(SoftDevice, DecalOverlayCoversTheAlbedoByItsAlpha) {
  SoftwareDevice device(8, 8);
  MaterialParams material;
  material.SetColor(mp::kColor, {1, 0, 0, 1});
  // A blue covering a quarter, premultiplied as the overlay is given.
  material.SetTexture(mp::kDecalTexture, device.CreateTexture(Image(1, 1, {0, 0, 64, 64})));
  device.SetLighting({glm::vec3(0, 0, 1), glm::vec3(0), glm::vec3(1)});  // ambient only
  DrawCall call;
  call.mesh = device.CreateMesh(QuadMesh());
  call.shader = device.FindShader("lit");
  call.material = &material;
  call.model = QuadAt(0, 0, 1, 1, 1);
  call.viewProjection = test::OrthoCamera(0.5f, 0.5f);
  ASSERT_TRUE(device.Draw(call));
  EXPECT_EQ(device.ReadPixels({})->At(4, 4), (Rgba8{191, 0, 64, 255}));
}

class LogCapture {
 public:
  LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }
  ~LogCapture() { Log::SetSink(std::move(previous_)); }
  std::vector<std::string> errors;

 private:
  Log::Sink previous_;
};

TEST(SoftDevice, RefusesWhatItCannotDrawWithAnErrorAndLeavesThePixels) {
  SoftwareDevice device(4, 4);
  MeshHandle quad = device.CreateMesh(QuadMesh());
  MaterialParams material;
  DrawCall call;
  call.mesh = quad;
  call.material = &material;
  call.viewProjection = test::OrthoCamera(0.5f, 0.5f);
  call.model = QuadAt(0, 0, 1, 1, 1);

  LogCapture log;
  EXPECT_FALSE(device.FindShader("Marvek/Decal Clipping"));
  call.shader = device.FindShader("Marvek/Decal Clipping");
  EXPECT_FALSE(device.Draw(call)) << "no program";
  call.shader = device.FindShader("unlit");
  device.DestroyMesh(quad);
  EXPECT_FALSE(device.Draw(call)) << "destroyed mesh";
  EXPECT_FALSE(device.CreateMesh(MeshData{{{0, 0, 0}}, {}, {}, {}, {0, 0, 1}})) << "index past the vertices";
  EXPECT_FALSE(device.CreateRenderTarget({0, 16, true}));
  EXPECT_FALSE(device.CreateTexture(Image()));
  EXPECT_FALSE(device.SetRenderTarget(RenderTargetHandle{7, 1}));
  EXPECT_FALSE(device.ReadPixels(RenderTargetHandle{7, 1}));
  EXPECT_EQ(log.errors.size(), 9u);
  EXPECT_THAT(log.errors[0], testing::HasSubstr("Marvek/Decal Clipping"));
  EXPECT_EQ(*device.ReadPixels({}), Image(4, 4));
}

TEST(SoftDevice, DestroyedHandlesStayInvalidWhenTheirSlotIsReused) {
  SoftwareDevice device(4, 4);
  TextureHandle first = device.CreateTexture(Image(2, 2));
  device.DestroyTexture(first);
  TextureHandle second = device.CreateTexture(Image(3, 1));
  EXPECT_EQ(first.index, second.index);
  EXPECT_EQ(device.TextureSize(first), glm::ivec2(0));
  EXPECT_EQ(device.TextureSize(second), glm::ivec2(3, 1));

  RenderTargetHandle target = device.CreateRenderTarget({2, 2, false});
  TextureHandle targetTexture = device.RenderTargetTexture(target);
  LogCapture log;
  device.DestroyTexture(targetTexture);
  EXPECT_EQ(device.TextureSize(targetTexture), glm::ivec2(2, 2)) << "a target's texture goes with its target";
  ASSERT_TRUE(device.SetRenderTarget(target));
  device.DestroyRenderTarget(target);
  EXPECT_EQ(device.TextureSize(targetTexture), glm::ivec2(0));
  EXPECT_FALSE(device.CurrentRenderTarget()) << "destroying the current target falls back to the screen";
}

}  // namespace
}  // namespace engine
