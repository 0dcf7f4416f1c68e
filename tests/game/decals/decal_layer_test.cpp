/*
 * Checks the geometry of UV areas and the behaviour of the layers placed in them, from creation
 * and stacking to size, image, rotation and mirroring. Layers are made through the fixture's
 * controller, which gives them their area, depth and material, and the tests read them back
 * through getters or straight from the quad's transform and material. Positions are in the camera
 * plane, where y is the negative of the texture's v and z is the stacking depth. The last test
 * covers DecalLayerSimple, which is built without an area or controller of its own.
 */
#include "game/decals/decal_layer.h"
#include "game/decals/decal_layer_simple.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/render/scene/material.h"
#include "game/decals/decal_material.h"
#include "game/decals/decal_world.h"
#include "game/decals/uv_area.h"

namespace game {
namespace {

using engine::Vector3;
using test::DecalWorld;

TEST(UVAreaTest, TwoArgumentAreaIsTheMiddleSquareWithNewDecalsAtFortyPercent) {
  UVArea area(7, "Bonnet");
  EXPECT_EQ(area.GetId(), 7);
  EXPECT_EQ(area.name, "Bonnet");
  EXPECT_EQ(area.rect, (DecalRect{0.4f, 0.4f, 0.2f, 0.2f}));
  EXPECT_NEAR(area.defaultDecalRect.x, 0.46f, 1e-6f);
  EXPECT_NEAR(area.defaultDecalRect.y, 0.46f, 1e-6f);
  EXPECT_NEAR(area.defaultDecalRect.width, 0.08f, 1e-6f);
  EXPECT_NEAR(area.defaultDecalRect.height, 0.08f, 1e-6f);
  EXPECT_FLOAT_EQ(area.smoothness, 0.9f);
  EXPECT_EQ(area.color1, engine::Color::Black());
  EXPECT_EQ(area.color2, engine::Color::White());
}

// The shorter side is divided by the longer whichever way the area lies, so the ratio does not
// exceed 1: 0.1 / 0.3 and 0.1 / 0.4.
TEST(UVAreaTest, RatioIsShortOverLongSide) {
  UVArea wide(0, "w", {0, 0, 0.3f, 0.1f}, {}, {}, {}, 0.5f);
  UVArea tall(0, "t", {0, 0, 0.1f, 0.4f}, {}, {}, {}, 0.5f);
  EXPECT_NEAR(wide.GetRatio(), 1.0f / 3.0f, 1e-6f);
  EXPECT_NEAR(tall.GetRatio(), 0.25f, 1e-6f);
}

// Every appearance value of the source differs from the defaults, so finding defaults in the copy
// shows that they were not carried over. Copying an area is therefore not a way to duplicate its
// look.
TEST(UVAreaTest, CopyTakesTheGeometryButNotTheColoursOrLayers) {
  UVArea source(3, "Roof", {0.1f, 0.2f, 0.3f, 0.4f}, {0.2f, 0.3f, 0.1f, 0.1f}, {1, 0, 0, 1}, {0, 1, 0, 1}, 0.2f);
  source.doubleColor = true;
  UVArea copy(source);
  EXPECT_EQ(copy.GetId(), 3);
  EXPECT_EQ(copy.name, "Roof");
  EXPECT_EQ(copy.rect, source.rect);
  EXPECT_EQ(copy.defaultDecalRect, source.defaultDecalRect);
  EXPECT_FALSE(copy.doubleColor);
  EXPECT_EQ(copy.color1, engine::Color::Black());
  EXPECT_FLOAT_EQ(copy.smoothness, 0.9f);
}

// The first two numbers are the area's upper left corner, the last two its size. Texture v grows
// downwards and the plane's y upwards, both with the middle at 0.5, hence x - 0.5 but 0.5 - y.
TEST(UVAreaTest, ClipRectIsTheAreaInTheCameraPlane) {
  EXPECT_EQ(ClipRectOf({0.1f, 0.2f, 0.3f, 0.4f}), engine::Vector4(0.1f - 0.5f, 0.5f - 0.2f, 0.3f, 0.4f));
}

using DecalLayerTest = DecalWorld;

TEST_F(DecalLayerTest, ANewLayerSitsAtTheDefaultRectOnTheDecalLayer) {
  // This has to be set before Add, which places the layer at the centre of the rectangle: 0.5 +
  // 0.05 = 0.55 across and -(0.2 + 0.05) = -0.25 down.
  controller->uvAreas[0].defaultDecalRect = {0.5f, 0.2f, 0.1f, 0.1f};
  DecalLayer* layer = Add(0);
  ASSERT_TRUE(layer);
  EXPECT_NEAR(layer->GetPosition().x, 0.55f, 1e-6f);
  EXPECT_NEAR(layer->GetPosition().y, -0.25f, 1e-6f);
  EXPECT_FLOAT_EQ(layer->GetPosition().z, 1.0f);
  EXPECT_FLOAT_EQ(layer->GetWidth(), 0.1f);
  EXPECT_FLOAT_EQ(layer->GetHeight(), 0.1f);
  EXPECT_FLOAT_EQ(layer->GetRotation(), 0.0f);
  EXPECT_EQ(layer->name, "NewLayer");
  EXPECT_EQ(layer->obj1_Diffuse->name, "NewLayer_Diffuse");
  EXPECT_EQ(layer->obj1_Diffuse->layer, kDecalRenderLayer);
  EXPECT_EQ(layer->transform1_Diffuse->parent(), controller->LayersContainer(0));
  EXPECT_EQ(layer->area, &controller->uvAreas[0]);
  EXPECT_EQ(layer->material()->shader()->name(), kDecalClippingShader);
  EXPECT_EQ(layer->material()->GetVector("_Rect"), layer->clipRect);
  EXPECT_EQ(layer->clipRect, engine::Vector4(-0.5f, 0.5f, 1.0f, 0.25f));
  EXPECT_TRUE(layer->texture) << "the image loaded at once";
  // With a shared material, setting the clip rectangle, tint or mirroring of one layer would
  // change the others too.
  EXPECT_NE(layer->material(), controller->layerPrefab(nullptr)->GetComponent<engine::MeshRenderer>()->sharedMaterial().get())
      << "every layer has a material of its own";
}

// Depth is 1 plus 0.01 for each layer above, so the top layer is always at 1.00 and adding or
// removing one shifts those below it.
TEST_F(DecalLayerTest, DepthsStayOneApartWithoutGapsAfterAddsAndRemovals) {
  DecalLayer* first = Add(0);
  EXPECT_FLOAT_EQ(first->GetPosition().z, 1.00f);
  DecalLayer* second = Add(0);
  EXPECT_FLOAT_EQ(second->GetPosition().z, 1.00f) << "the newest layer is on top";
  EXPECT_FLOAT_EQ(first->GetPosition().z, 1.01f);
  EXPECT_EQ(second->GetIndex(), 0);
  EXPECT_EQ(first->GetIndex(), 1);
  controller->RemoveCurrentLayer();
  EXPECT_FLOAT_EQ(first->GetPosition().z, 1.00f);
  ASSERT_EQ(controller->uvAreas[0].layerCount(), 1);

  DecalLayer* a = first;
  DecalLayer* b = Add(0);
  DecalLayer* c = Add(0);
  // Taking out the middle layer leaves c on top at 1.00 and moves a up from 1.02 to 1.01.
  controller->SetCurrentLayer(b);
  controller->RemoveCurrentLayer();
  EXPECT_FLOAT_EQ(c->GetPosition().z, 1.00f);
  EXPECT_FLOAT_EQ(a->GetPosition().z, 1.01f);
  const UVArea& area = controller->uvAreas[0];
  ASSERT_EQ(area.layerCount(), 2);
  EXPECT_EQ(area.GetBottomLayer(), a);
  EXPECT_EQ(area.GetTopLayer(), c);
  for (int k = 0; k < area.layerCount(); ++k) {
    // The vector runs from bottom to top while GetIndex counts from the top, so the two orders are
    // opposite.
    EXPECT_EQ(area.layers[static_cast<std::size_t>(k)]->GetIndex(), area.layerCount() - 1 - k);
  }
  EXPECT_EQ(controller->uvAreas[1].GetTopLayer(), nullptr);
}

// The short side becomes 0.1 and the long side follows the image: 256 / 128 * 0.1 = 0.2. A square
// image leaves even an uneven size such as 0.33 by 0.44 alone.
TEST_F(DecalLayerTest, ReScaleGivesTheShortSideATenthAndKeepsSquaresAsTheyAre) {
  struct Case {
    float w, h, expectW, expectH;
  };
  for (Case c : {Case{256, 128, 0.2f, 0.1f}, Case{128, 256, 0.1f, 0.2f}, Case{256, 256, 0.33f, 0.44f}}) {
    DecalLayer* layer = Add(1);
    layer->SetWidth(0.33f);
    layer->SetHeight(0.44f);
    layer->ReScale(c.w, c.h);
    EXPECT_NEAR(layer->GetWidth(), c.expectW, 1e-6f) << c.w << " x " << c.h;
    EXPECT_NEAR(layer->GetHeight(), c.expectH, 1e-6f) << c.w << " x " << c.h;
  }
}

TEST_F(DecalLayerTest, ChoosingAnImageTakesItsAspectButALoadedLayerKeepsItsSize) {
  DecalLayer* layer = Add(0);
  layer->SetWidth(0.3f);
  // The last argument, true, marks a layer being loaded, whose stored size must survive. Choosing
  // an image through the controller rescales it instead.
  layer->AssignTexture(controller->categoryData.categories[1], 2, true);
  EXPECT_FLOAT_EQ(layer->GetWidth(), 0.3f);
  controller->SetCurrentLayerImage(controller->categoryData.categories[1], 2);
  EXPECT_NEAR(layer->GetWidth(), 0.2f, 1e-6f) << "16 x 8 pixels";
  EXPECT_NEAR(layer->GetHeight(), 0.1f, 1e-6f);
  EXPECT_EQ(layer->textureIndex, 2);
  EXPECT_EQ(layer->category, &controller->categoryData.categories[1]);
}

TEST_F(DecalLayerTest, AnImageThatDoesNotArriveKeepsThePreviousOneAndSays) {
  DecalLayer* layer = Add(0);
  auto before = layer->texture;
  // This category has no sprites, so image 0 cannot be found. The old texture and size stay,
  // although false would normally let the size follow the new image.
  DecalCategory missing{"Missing", 5, 0, false, {}};
  layer->AssignTexture(missing, 0, false);
  EXPECT_EQ(layer->texture, before);
  EXPECT_FLOAT_EQ(layer->GetWidth(), 0.1f);
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.back(), "no sprite in sheet here.");
}

// The getter gives the angle as 360 - 30, while the rotation field keeps the value that was passed
// in. Comparing the two directly would fail for negative angles.
TEST_F(DecalLayerTest, RotationReadsBackInZeroTo360) {
  DecalLayer* layer = Add(0);
  layer->SetRotation(-30);
  EXPECT_NEAR(layer->GetRotation(), 330.0f, 1e-3f);
  EXPECT_FLOAT_EQ(layer->rotation, -30.0f);
}

// Mirroring is the sign of the texture scale on one axis. The steps go from (-1, 1) over (-1, -1)
// to (1, -1), so undoing one axis must leave the other mirrored.
TEST_F(DecalLayerTest, MirroringSetsTheTextureScaleOnEachAxisAlone) {
  DecalLayer* layer = Add(0);
  layer->FlipHorizontally(true);
  EXPECT_EQ(layer->material()->mainTextureScale(), engine::Vector2(-1, 1));
  layer->FlipVertically(true);
  layer->FlipHorizontally(false);
  EXPECT_EQ(layer->material()->mainTextureScale(), engine::Vector2(1, -1));
  EXPECT_FALSE(layer->flippedH);
  EXPECT_TRUE(layer->flippedV);
}

// A height of 0.75 from the bottom is 0.25 from the top, so y is 0.75 - 1 = -0.25. Depth stays at
// 1.07, because moving a layer must not restack it.
TEST_F(DecalLayerTest, PositionByCoordinateCountsFromTheBottomAndKeepsDepth) {
  DecalLayer* layer = Add(0);
  layer->SetPosition({0.1f, -0.1f, 1.07f});
  layer->SetPositionByCoordinate({0.25f, 0.75f});
  EXPECT_EQ(layer->GetPosition(), Vector3(0.25f, -0.25f, 1.07f));
}

// The getters read the quad's transform, so changes made directly to it count at once. Code that
// needs the present size should call GetWidth and GetHeight rather than read the fields.
TEST_F(DecalLayerTest, TheQuadIsTheAuthorityOverTheLayersOwnFields) {
  DecalLayer* layer = Add(0);
  layer->transform1_Diffuse->setLocalScale({0.4f, 0.3f, 1});
  layer->transform1_Diffuse->setLocalPosition({0.2f, -0.1f, 1});
  EXPECT_FLOAT_EQ(layer->width, 0.1f) << "stale, as the touch handler leaves it";
  EXPECT_FLOAT_EQ(layer->GetWidth(), 0.4f);
  EXPECT_FLOAT_EQ(layer->GetHeight(), 0.3f);
  EXPECT_EQ(layer->GetPosition(), Vector3(0.2f, -0.1f, 1));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(DecalLayerTest, ASimpleLayerDrawsOnItsOwnRenderLayerClippedAndKeepsItsPlace) {
  engine::Transform* parent = engine::GameObject::Create("Elsewhere")->transform();
  // The arguments are the clip area, category, prefab, parent, tint, image index and render layer.
  // The clip rectangle starts at 0.25 - 0.5 = -0.25 and 0.5 - 0.375 = 0.125. The scale stays 1
  // until the caller sets a size.
  DecalLayerSimple simple({0.25f, 0.375f, 0.5f, 0.25f}, {"Wide"}, controller->layerPrefab, parent, {1, 0, 0, 1}, 2, 9);
  EXPECT_EQ(simple.obj1_Diffuse->layer, 9);
  EXPECT_EQ(simple.transform1_Diffuse->parent(), parent);
  EXPECT_EQ(simple.transform1_Diffuse->localScale(), engine::Vector3(1, 1, 1)) << "no size of its own";
  EXPECT_EQ(simple.material()->GetVector("_Rect"), engine::Vector4(-0.25f, 0.125f, 0.5f, 0.25f));
  EXPECT_EQ(simple.material()->color(), engine::Color(1, 0, 0, 1));
  ASSERT_TRUE(simple.texture);
  EXPECT_EQ(simple.texture->width(), 16);
  simple.SetWidth(0.3f);
  simple.AssignTexture({"Shapes"}, 0);
  EXPECT_FLOAT_EQ(simple.transform1_Diffuse->localScale().x, 0.3f) << "a new image keeps the size";
  simple.FlipHorizontally(true);
  EXPECT_EQ(simple.material()->mainTextureScale(), engine::Vector2(-1, 1));
}

}  // namespace
}  // namespace game
