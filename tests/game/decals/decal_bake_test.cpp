/*
 * Bakes decal layers into an image and checks single pixels, covering clipping, mirroring,
 * turning, stacking and blending. Texture coordinates run from 0 to 1 with v counted downwards
 * from the top row, while a layer's y position is the negative of v, so {0.5, -0.5} is the middle.
 * Tests add layers through the fixture, change them, call Bake and sample the result. The last
 * test runs UnpremultiplyAlpha on its own with a hand-made image.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "game/decals/decal_layer.h"
#include "game/decals/decal_texture_file.h"
#include "game/decals/decal_world.h"

namespace game {
namespace {

using test::kBlue;
using test::kClear;
using test::kRed;
using test::kWhite;

// What the decal camera draws: layers clipped to their areas, mirrored, tinted and stacked.
class DecalBakeTest : public test::DecalWorld {
 protected:
  // A layer filling the whole texture, in area `area`.
  DecalLayer* Covering(int area, int image = 0, int category = 0) {
    DecalLayer* layer = Add(area, image, category);
    // The z given by Add is written back, because it holds the layer's place in the stack.
    layer->SetPosition({0.5f, -0.5f, layer->GetPosition().z});
    layer->SetWidth(1.0f);
    layer->SetHeight(1.0f);
    return layer;
  }
};

// The layer is as large as the texture, so only the clipping can limit it. At 64 pixels, 0.25 and
// 0.75 become columns 16 and 48, and 0.375 and 0.625 become rows 24 and 40, with the end values
// left out.
TEST_F(DecalBakeTest, ALayerIsClippedToItsAreaAtEveryEdge) {
  Covering(1);  // roof: u 0.25..0.75, v 0.375..0.625, pixels 16..47 x 24..39
  engine::Image baked = Bake();
  ASSERT_EQ(baked.Width(), kResolution);
  int drawn = 0;
  for (int y = 0; y < kResolution; ++y) {
    for (int x = 0; x < kResolution; ++x) {
      const bool inside = x >= 16 && x < 48 && y >= 24 && y < 40;
      ASSERT_EQ(baked.At(x, y), inside ? kWhite : kClear) << x << ", " << y;
      drawn += inside;
    }
  }
  EXPECT_EQ(drawn, 32 * 16);
}

TEST_F(DecalBakeTest, NeighbouringAreasKeepTheirOwnLayers) {
  Covering(0)->SetColor({1, 0, 0, 1});
  Covering(2)->SetColor({0, 0, 1, 1});
  engine::Image baked = Bake();
  EXPECT_EQ(baked.At(10, 15), kRed) << "left side, just above its bottom edge";
  EXPECT_EQ(baked.At(10, 16), kClear) << "just below it";
  EXPECT_EQ(baked.At(10, 47), kClear);
  EXPECT_EQ(baked.At(10, 48), kBlue) << "right side, its top row";
}

TEST_F(DecalBakeTest, MirroringSwapsTheImagesSidesWithoutMovingIt) {
  DecalLayer* layer = Add(1, 0, 1);  // red left, blue right
  layer->SetPosition({0.5f, -0.5f, 1});
  layer->SetWidth(0.4f);
  layer->SetHeight(0.2f);
  engine::Image plain = Bake();
  EXPECT_EQ(At(plain, 0.4f, 0.5f), kRed);
  EXPECT_EQ(At(plain, 0.6f, 0.5f), kBlue);
  layer->FlipHorizontally(true);
  engine::Image mirrored = Bake();
  EXPECT_EQ(At(mirrored, 0.4f, 0.5f), kBlue);
  EXPECT_EQ(At(mirrored, 0.6f, 0.5f), kRed);
  // The layer spans u 0.3 to 0.7 while the area begins at 0.25, so this pixel is clear because the
  // quad does not reach it, not because of clipping.
  EXPECT_EQ(At(mirrored, 0.25f, 0.5f), kClear) << "the mirrored quad covers the same place";
}

TEST_F(DecalBakeTest, ImagesStandUprightAndFlipVertically) {
  DecalLayer* layer = Add(1, 0, 2);  // red on top, blue below
  layer->SetPosition({0.5f, -0.5f, 1});
  layer->SetWidth(0.2f);
  layer->SetHeight(0.2f);
  engine::Image upright = Bake();
  EXPECT_EQ(At(upright, 0.5f, 0.45f), kRed);
  EXPECT_EQ(At(upright, 0.5f, 0.55f), kBlue);
  layer->FlipVertically(true);
  engine::Image flipped = Bake();
  EXPECT_EQ(At(flipped, 0.5f, 0.45f), kBlue);
  EXPECT_EQ(At(flipped, 0.5f, 0.55f), kRed);
}

TEST_F(DecalBakeTest, TurningALayerTurnsItsImage) {
  DecalLayer* layer = Add(1, 0, 1);
  layer->SetPosition({0.5f, -0.5f, 1});
  layer->SetWidth(0.4f);
  layer->SetHeight(0.2f);
  layer->SetRotation(90);  // anticlockwise: the red left end goes to the bottom
  engine::Image turned = Bake();
  // After the turn the layer spans v 0.3 to 0.7, of which the area leaves 0.375 to 0.625. Both
  // samples lie inside that band.
  EXPECT_EQ(At(turned, 0.5f, 0.4f), kBlue);
  EXPECT_EQ(At(turned, 0.5f, 0.6f), kRed);
  EXPECT_EQ(At(turned, 0.4f, 0.5f), kClear) << "0.2 wide now";
}

TEST_F(DecalBakeTest, TheNewestLayerIsDrawnOverOlderOnesAfterAddsAndRemovals) {
  Covering(1)->SetColor({1, 0, 0, 1});
  Covering(1)->SetColor({0, 0, 1, 1});
  EXPECT_EQ(At(Bake(), 0.5f, 0.5f), kBlue);
  // Adding a layer also makes it the current one, so this removes the blue layer just added.
  controller->RemoveCurrentLayer();
  EXPECT_EQ(At(Bake(), 0.5f, 0.5f), kRed);
  Covering(1)->SetColor({1, 1, 1, 1});
  EXPECT_EQ(At(Bake(), 0.5f, 0.5f), kWhite);
  // Removing the top one shows the one under it again.
  controller->RemoveCurrentLayer();
  EXPECT_EQ(At(Bake(), 0.5f, 0.5f), kRed);
}

TEST_F(DecalBakeTest, TintIsMultipliedAndTheBakeKeepsStraightAlpha) {
  Covering(1)->SetColor({1, 0, 0, 0.5f});
  EXPECT_EQ(At(Bake(), 0.5f, 0.5f), (engine::Rgba8{255, 0, 0, 128}));
  Covering(1)->SetColor({0, 0, 1, 0.5f});
  // Blue half over half-red: alpha 0.75, colour one third red and two thirds blue.
  engine::Rgba8 p = At(Bake(), 0.5f, 0.5f);
  // Alpha is 0.5 + 0.5 * 0.5 = 0.75, or 191. Weighted by alpha, blue is 0.5 and red 0.25; dividing
  // by 0.75 gives 2/3 and 1/3, or 170 and 85. The tolerance of 1 allows for rounding to bytes.
  EXPECT_NEAR(p.a, 191, 1);
  EXPECT_NEAR(p.r, 85, 1);
  EXPECT_EQ(p.g, 0);
  EXPECT_NEAR(p.b, 170, 1);
}

// Each colour channel becomes channel * 255 / alpha, rounded: 64 at alpha 128 gives 127.5, stored
// as 128. Alpha 0 cannot be divided by, so that pixel is cleared, and 255 at alpha 1 is held at
// 255.
TEST(UnpremultiplyAlphaTest, DividesByAlphaAndClearsUncoveredPixels) {
  engine::Image image(4, 1);
  image.Set(0, 0, {128, 0, 64, 128});
  image.Set(1, 0, {10, 20, 30, 0});
  image.Set(2, 0, {200, 100, 0, 255});
  image.Set(3, 0, {255, 255, 255, 1});
  UnpremultiplyAlpha(image);
  EXPECT_EQ(image.At(0, 0), (engine::Rgba8{255, 0, 128, 128}));
  EXPECT_EQ(image.At(1, 0), kClear);
  EXPECT_EQ(image.At(2, 0), (engine::Rgba8{200, 100, 0, 255}));
  EXPECT_EQ(image.At(3, 0), (engine::Rgba8{255, 255, 255, 1})) << "never above 255";
}

}  // namespace
}  // namespace game
