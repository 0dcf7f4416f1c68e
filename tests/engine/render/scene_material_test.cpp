#include <gtest/gtest.h>

#include "engine/render/scene/light.h"
#include "engine/render/scene_test_support.h"

namespace engine {
namespace {

using test::Unlit;

namespace mp = material_property;
using MaterialTest = test::SceneTest;

TEST(Material, UnsetPropertiesReportTheShaderDefaults) {
  Material unlit("unlit");
  EXPECT_EQ(unlit.color(), Color::White());
  EXPECT_EQ(unlit.mainTexture(), nullptr);
  EXPECT_EQ(unlit.mainTextureScale(), Vector2(1, 1));
  EXPECT_EQ(unlit.mainTextureOffset(), Vector2(0, 0));
  EXPECT_LT(unlit.GetVector(mp::kClipRect).x, -1e8f) << "no clipping";
  EXPECT_FALSE(unlit.isTransparent());
  EXPECT_TRUE(unlit.HasProperty(mp::kClipRect));
  EXPECT_FALSE(unlit.HasProperty(mp::kDecalTexture));
  EXPECT_EQ(Material("lit").GetColor(mp::kEmission), Color::Black());
  EXPECT_EQ(unlit.GetFloat("_Missing"), 0.0f);

  Material unknown("No/Such Shader");
  EXPECT_EQ(unknown.shader(), nullptr);
  ASSERT_TRUE(Shader::AddAlias("Test/Decal Clipping", "unlit"));
  Material aliased("Test/Decal Clipping");
  ASSERT_NE(aliased.shader(), nullptr);
  EXPECT_EQ(aliased.shader()->programName(), "unlit");
  EXPECT_FALSE(Shader::AddAlias("Test/Broken", "no program"));
}

TEST(Material, CopiesAreIndependent) {
  Material original("unlit");
  original.setColor({1, 0, 0, 1});
  original.renderQueue = render_queue::kTransparent;
  Material copy(original);
  copy.setColor({0, 1, 0, 1});
  copy.SetTextureScale(mp::kMainTexture, {-1, 1});
  EXPECT_EQ(original.color(), Color(1, 0, 0, 1));
  EXPECT_EQ(original.mainTextureScale(), Vector2(1, 1));
  EXPECT_TRUE(copy.isTransparent());
}

TEST_F(MaterialTest, SetValuesReachTheDrawAndUnsetOnesAreLeftToTheProgram) {
  MakeCamera({0, 0, 0}, 0.5f);
  auto material = std::make_shared<Material>("unlit");
  MakeQuad({0, 0, 1}, 1, 1, material);
  renderer().RenderFrame();
  ASSERT_EQ(device.draws.size(), 1u);
  EXPECT_FALSE(device.draws[0].material.GetColor(mp::kColor));
  EXPECT_FALSE(device.draws[0].material.GetTexture(mp::kMainTexture));

  auto picture = std::make_shared<Texture2D>(test::FourColors());
  material->setColor({0.5f, 0.25f, 1, 1});
  material->setMainTexture(picture);
  material->setMainTextureScale({-1, 1});
  material->setMainTextureOffset({0.25f, 0});
  material->SetFloat("_Custom", 3);
  device.draws.clear();
  renderer().RenderFrame();
  ASSERT_EQ(device.draws.size(), 1u);
  const MaterialParams& sent = device.draws[0].material;
  EXPECT_EQ(sent.GetColor(mp::kColor), glm::vec4(0.5f, 0.25f, 1, 1));
  EXPECT_EQ(sent.GetFloat("_Custom"), 3.0f);
  std::optional<TextureBinding> binding = sent.GetTexture(mp::kMainTexture);
  ASSERT_TRUE(binding);
  EXPECT_TRUE(binding->texture);
  EXPECT_EQ(device.TextureSize(binding->texture), glm::ivec2(2, 2));
  EXPECT_EQ(binding->scale, glm::vec2(-1, 1));
  EXPECT_EQ(binding->offset, glm::vec2(0.25f, 0));
}

TEST_F(MaterialTest, TextureScaleAndOffsetMoveAndMirrorThePicture) {
  // The picture: red top-left, green top-right, blue bottom-left, white bottom-right, over the
  // whole view; the pixel looked at is the view's top-left corner.
  struct Case {
    const char* name;
    Vector2 scale, offset;
    Rgba8 topLeft;
  };
  const Case cases[] = {{"as it is", {1, 1}, {0, 0}, test::kRed},
                        {"mirrored left to right", {-1, 1}, {0, 0}, test::kGreen},
                        {"mirrored both ways", {-1, -1}, {0, 0}, test::kWhite},
                        {"shifted by half", {1, 1}, {0.5f, 0}, test::kGreen}};
  MakeCamera({0, 0, 0}, 0.5f);
  auto material = std::make_shared<Material>("unlit");
  material->setMainTexture(std::make_shared<Texture2D>(
      test::FourColors(), TextureSettings{TextureWrap::Repeat, TextureWrap::Repeat, TextureFilter::Point, 1}));
  MakeQuad({0, 0, 1}, 1, 1, material);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    material->setMainTextureScale(c.scale);
    material->setMainTextureOffset(c.offset);
    EXPECT_EQ(Frame().At(2, 2), c.topLeft);
  }
}

TEST_F(MaterialTest, SharedMaterialsChangeTogetherUntilARendererTakesItsOwn) {
  MakeCamera({0, 0, 0}, 1.0f);
  auto shared = Unlit(Color::White());
  MeshRenderer* left = MakeQuad({-0.5f, 0, 5}, 0.5f, 0.5f, shared);
  MeshRenderer* right = MakeQuad({0.5f, 0, 5}, 0.5f, 0.5f, shared);
  shared->setColor({0, 0, 1, 1});
  Image image = Frame();
  EXPECT_EQ(image.At(16, 32), test::kBlue);
  EXPECT_EQ(image.At(48, 32), test::kBlue);

  std::shared_ptr<Material> own = left->material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(left->material(), own) << "the copy is made once";
  EXPECT_EQ(left->sharedMaterial(), own);
  own->setColor({1, 0, 0, 1});
  image = Frame();
  EXPECT_EQ(image.At(16, 32), test::kRed);
  EXPECT_EQ(image.At(48, 32), test::kBlue);
  EXPECT_EQ(right->sharedMaterial(), shared);
}

TEST_F(MaterialTest, EditedAssetsAreUploadedAgainOnceAfterTheyChange) {
  MakeCamera({0, 0, 0}, 0.5f);
  auto picture = std::make_shared<Texture2D>(1, 1);
  picture->SetPixel(0, 0, {1, 0, 0, 1});
  auto material = std::make_shared<Material>("unlit");
  material->setMainTexture(picture);
  MeshRenderer* quadRenderer = MakeQuad({0, 0, 1}, 1, 1, material);
  EXPECT_EQ(Frame().At(32, 32), test::kRed);

  picture->SetPixel(0, 0, {0, 1, 0, 1});
  EXPECT_EQ(Frame().At(32, 32), test::kRed) << "pixel edits wait for Apply";
  picture->Apply();
  EXPECT_EQ(Frame().At(32, 32), test::kGreen);

  auto mesh = std::make_shared<Mesh>(QuadMesh());
  quadRenderer->mesh = mesh;
  Frame();
  const int uploads = device.meshUploads;
  MeshData leftHalf = QuadMesh();
  for (glm::vec3& p : leftHalf.positions) p.x = p.x * 0.5f - 0.25f;
  mesh->SetData(leftHalf);
  Image image = Frame();
  Frame();
  EXPECT_EQ(device.meshUploads, uploads + 1);
  EXPECT_EQ(image.At(10, 32), test::kGreen);
  EXPECT_EQ(image.At(54, 32), (Rgba8{0, 0, 0, 255}));
}

TEST_F(MaterialTest, AssetsFollowTheRendererToANewDevice) {
  MakeCamera({0, 0, 0}, 0.5f);
  auto material = Unlit(Color::White());
  material->setMainTexture(std::make_shared<Texture2D>(Image(1, 1, test::kBlue)));
  MakeQuad({0, 0, 1}, 1, 1, material);
  EXPECT_EQ(Frame().At(32, 32), test::kBlue);

  // A new device knows none of the old handles: everything is made again on it.
  test::RecordingDevice second(16, 16);
  renderer().SetDevice(&second);
  renderer().RenderFrame();
  EXPECT_EQ(second.draws.size(), 1u);
  EXPECT_EQ(second.ReadPixels({})->At(8, 8), test::kBlue);
  renderer().SetDevice(&device);
  EXPECT_EQ(Frame().At(32, 32), test::kBlue);
}

TEST_F(MaterialTest, SubmeshesDrawWithTheirOwnMaterials) {
  MakeCamera({0, 0, 0}, 0.5f);
  // Two quads in one mesh, left and right halves of the view.
  MeshData data;
  for (float x0 : {-0.5f, 0.0f}) {
    auto base = static_cast<std::uint32_t>(data.positions.size());
    data.positions.insert(data.positions.end(), {{x0, -0.5f, 0}, {x0 + 0.5f, -0.5f, 0}, {x0 + 0.5f, 0.5f, 0}, {x0, 0.5f, 0}});
    data.indices.insert(data.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  auto mesh = std::make_shared<Mesh>(data);
  mesh->SetSubMeshes({{0, 6}, {6, 6}});
  MeshRenderer* twoParts = MakeQuad({0, 0, 1}, 1, 1, Unlit({1, 0, 0}));
  twoParts->mesh = mesh;
  twoParts->sharedMaterials = {Unlit({1, 0, 0}), Unlit({0, 1, 0})};
  Image image = Frame();
  EXPECT_EQ(image.At(10, 32), test::kRed);
  EXPECT_EQ(image.At(54, 32), test::kGreen);

  twoParts->sharedMaterials = {Unlit({0, 0, 1})};  // one material for the whole mesh
  image = Frame();
  EXPECT_EQ(image.At(10, 32), test::kBlue);
  EXPECT_EQ(image.At(54, 32), test::kBlue);
}

TEST_F(MaterialTest, TheBrightestEnabledLightAndTheAmbientLightTheScene) {
  MakeCamera({0, 0, 0}, 0.5f);
  MakeQuad({0, 0, 1}, 1, 1, std::make_shared<Material>("lit"));
  auto addLight = [](Color color, float intensity, Vector3 euler) {
    Light* light = GameObject::Create("Light")->AddComponent<Light>();
    light->color = color;
    light->intensity = intensity;
    light->transform()->setEulerAngles(euler);
    return light;
  };
  renderer().RenderFrame();
  EXPECT_EQ(device.lighting().color, glm::vec3(0)) << "no light: ambient only";
  EXPECT_EQ(Frame().At(32, 32), (Rgba8{51, 51, 51, 255})) << "white lit by the ambient 0.2";

  addLight({1, 1, 1}, 0.5f, {0, 0, 0});
  Light* bright = addLight({1, 0.5f, 0}, 2.0f, {90, 0, 0});  // pointing down
  RenderSettings::ambientLight = {0.1f, 0.2f, 0.3f, 1};
  renderer().RenderFrame();
  EXPECT_EQ(device.lighting().color, glm::vec3(2, 1, 0));
  EXPECT_NEAR(device.lighting().direction.y, -1.0f, 1e-5f);
  EXPECT_EQ(device.lighting().ambient, glm::vec3(0.1f, 0.2f, 0.3f));

  bright->setEnabled(false);
  renderer().RenderFrame();
  EXPECT_EQ(device.lighting().color, glm::vec3(0.5f));
  EXPECT_NEAR(device.lighting().direction.z, 1.0f, 1e-5f);
  // Facing the camera, the quad gets the whole of a light that shines along +z.
  EXPECT_EQ(Frame().At(32, 32), (Rgba8{153, 179, 204, 255}));
}

}  // namespace
}  // namespace engine
