#include <gtest/gtest.h>

#include "engine/render/scene_test_support.h"

namespace engine {
namespace {

using test::Unlit;

using test::kClear;

// A decal bake as the garage does it, headless: an orthographic camera at the origin looking
// along +z with a 1 x 1 unit view onto a render target without depth, drawing only layer 31,
// whose quads sit under a root at the view's top-left corner.
class BakeTest : public test::SceneTest {
 protected:
  static constexpr int kResolution = 64;

  void SetUp() override {
    SceneTest::SetUp();
    renderer().SetDevice(&device, /*drawsScreen=*/false);
    target = std::make_shared<RenderTexture>(kResolution, kResolution, 0);
    camera = MakeCamera({0, 0, 0}, 0.5f, "CameraDiffuse");
    camera->nearClipPlane = 0;
    camera->backgroundColor = Color::Clear();
    camera->cullingMask = 1u << 31;
    camera->targetTexture = target;
    root = GameObject::Create("Layers", camera->transform())->transform();
    root->setLocalPosition({-0.5f, 0.5f, 0});
    picture = std::make_shared<Texture2D>(test::FourColors(),
                                          TextureSettings{TextureWrap::Repeat, TextureWrap::Repeat, TextureFilter::Point, 1});
  }

  // A decal layer quad in decal space: x = u from the left, y = minus v from the top.
  MeshRenderer* Layer(float u, float v, float z, float size, std::shared_ptr<Material> material) {
    return MakeQuad({u, -v, z}, size, size, std::move(material), 31, root);
  }

  std::shared_ptr<Material> DecalMaterial() {
    auto material = Unlit(Color::White(), true);
    material->setMainTexture(picture);
    return material;
  }

  Image Baked() {
    std::optional<Image> image = target->ReadPixels();
    EXPECT_TRUE(image);
    return image ? *image : Image();
  }

  std::shared_ptr<RenderTexture> target;
  std::shared_ptr<Texture2D> picture;
  Camera* camera = nullptr;
  Transform* root = nullptr;
};

TEST_F(BakeTest, LayersAreMirroredTintedClippedAndReadBackTopRowFirst) {
  // Top-left quarter: the four colours mirrored left to right.
  auto mirrored = DecalMaterial();
  mirrored->setMainTextureScale({-1, 1});
  Layer(0.25f, 0.25f, 1.01f, 0.5f, mirrored);
  // Bottom-right quarter: half-transparent red, clipped to the area u 0.5..0.75, v 0.5..1.
  auto clipped = Unlit({1, 0, 0, 0.5f}, true);
  const float areaX = 0.5f, areaY = 0.5f, areaW = 0.25f, areaH = 0.5f;
  clipped->SetVector("_Rect", {areaX - 0.5f, 0.5f - areaY, areaW, areaH});
  Layer(0.75f, 0.75f, 1.0f, 0.5f, clipped);
  // Not on the decal layer: never in the bake.
  MakeQuad({0, 0, 2}, 3, 3, Unlit(Color::White()), 0);
  MakeCamera({0, 0, -10}, 0, "Screen");

  renderer().RenderFrame();
  EXPECT_EQ(renderer().lastFrameStats().cameras, 1) << "headless, only the render texture camera draws";
  Image image = Baked();
  ASSERT_EQ(image.Width(), kResolution);
  EXPECT_EQ(image.At(4, 4), test::kGreen);
  EXPECT_EQ(image.At(28, 4), test::kRed);
  EXPECT_EQ(image.At(4, 28), test::kWhite);
  EXPECT_EQ(image.At(28, 28), test::kBlue);
  EXPECT_EQ(image.At(40, 40), (Rgba8{128, 0, 0, 128}));
  EXPECT_EQ(image.At(56, 40), kClear) << "clipped off by its area";
  EXPECT_EQ(image.At(60, 4), kClear) << "no layer there";
}

TEST_F(BakeTest, RenderOnDemandBakesTheLayersAsTheyAreNow) {
  camera->setEnabled(false);  // baked only when asked, as when saving
  auto material = DecalMaterial();
  MeshRenderer* layer = Layer(0.5f, 0.5f, 1.0f, 0.25f, material);
  material->setColor({1, 1, 1, 1});

  renderer().RenderFrame();
  EXPECT_EQ(Baked().At(32, 32), kClear) << "a disabled camera does not draw by itself";

  ASSERT_TRUE(camera->Render());
  EXPECT_EQ(Baked().At(28, 28), test::kRed);  // the picture's top-left quarter

  layer->transform()->setLocalPosition({0.125f, -0.125f, 1.0f});
  material->setColor({0, 0, 0, 0});  // a fully transparent layer leaves the background
  auto second = DecalMaterial();
  Layer(0.875f, 0.875f, 1.01f, 0.25f, second);
  ASSERT_TRUE(camera->Render());
  Image image = Baked();
  EXPECT_EQ(image.At(28, 28), kClear) << "the old picture is cleared away";
  EXPECT_EQ(image.At(8, 8), kClear);
  EXPECT_EQ(image.At(62, 62), test::kWhite);
}

TEST_F(BakeTest, ReadingANeverDrawnTextureGivesTransparentBlack) {
  auto fresh = std::make_shared<RenderTexture>(4, 4, 0);
  std::optional<Image> image = fresh->ReadPixels();
  ASSERT_TRUE(image);
  EXPECT_EQ(*image, Image(4, 4, kClear));
  EXPECT_TRUE(fresh->IsCreated());
  fresh->Release();
  EXPECT_FALSE(fresh->IsCreated());

  auto refused = std::make_shared<RenderTexture>(0, 16, 0);
  EXPECT_FALSE(refused->Create());
  EXPECT_FALSE(refused->ReadPixels());
}

}  // namespace
}  // namespace engine
