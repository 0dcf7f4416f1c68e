/*
 * Checks the garage's shipped catalogue as data, from list sizes down to the painted sticker
 * pictures. The tests read the assets through ShippedGarageAssets. The part test instantiates
 * prefabs into the global World to reach their meshes, so it resets that World at both ends. The
 * refusal test spoils a copy of the catalogue and feeds it to AssetsFromCatalogue, while the
 * sticker test paints each design by its catalogue name and compares pixels.
 */
#include "content/car/garage_assets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "content/car/sticker_designs.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/scene/mesh_renderer.h"
#include "game/data/car_data_asset.h"
#include "game/data/save_fixture.h"

namespace content::car {
namespace {

using testing::HasSubstr;

TEST(GarageAssets, TheShippedCatalogueBuildsEveryPartAndPrice) {
  const GarageAssets& a = ShippedGarageAssets();
  using S = game::CatalogueSizes;
  EXPECT_EQ(a.spoilerData.spoilers.size(), static_cast<std::size_t>(S::kSpoilers));
  EXPECT_EQ(a.carColorData.colors.size(), static_cast<std::size_t>(S::kCarColors));
  EXPECT_EQ(a.rimData.rims.size(), static_cast<std::size_t>(S::kRims));
  EXPECT_EQ(a.stickerData.stickers.size(), static_cast<std::size_t>(S::kStickerTextures));
  EXPECT_EQ(a.hoodData.hoods.size(), static_cast<std::size_t>(S::kHoods));
  EXPECT_EQ(a.exhaustData.exhausts.size(), static_cast<std::size_t>(S::kExhausts));
  EXPECT_EQ(a.windowColorData.colors.size(), static_cast<std::size_t>(S::kWindowColors));
  EXPECT_EQ(a.grillData.grills.size(), static_cast<std::size_t>(S::kGrills));
  EXPECT_EQ(a.priceData.spoilerPrices.size(), static_cast<std::size_t>(S::kSpoilers));
  EXPECT_GT(a.priceData.carColorPrice, 0);
}

// Every part a player can buy must look different from its neighbours: its mesh differs, and
// parts after entry 0 of spoilers and hoods add something to the car.
TEST(GarageAssets, PartsOfAKindAreDistinctModels) {
  engine::World::Get().Reset();
  const GarageAssets& a = ShippedGarageAssets();
  auto meshesOf = [](const std::vector<engine::Prefab>& prefabs) {
    std::vector<const engine::Mesh*> meshes;
    for (const auto& prefab : prefabs) {
      engine::GameObject* made = engine::Instantiate(prefab);
      auto* renderer = made->GetComponent<engine::MeshRenderer>();
      // A part without a renderer is recorded as null, which is how an empty entry 0 shows up
      // below.
      meshes.push_back(renderer ? renderer->mesh.get() : nullptr);
    }
    return meshes;
  };
  for (const auto* list : {&a.spoilerData.spoilers, &a.rimData.rims, &a.hoodData.hoods, &a.exhaustData.exhausts}) {
    auto meshes = meshesOf(*list);
    // The set drops repeated pointers, so the sizes match only if no two entries share a mesh.
    // Null counts as one value, so a list may hold a single empty part.
    std::set<const engine::Mesh*> distinct(meshes.begin(), meshes.end());
    EXPECT_EQ(distinct.size(), meshes.size());
  }
  EXPECT_EQ(meshesOf(a.spoilerData.spoilers)[0], nullptr) << "a new car has no spoiler";
  EXPECT_EQ(meshesOf(a.hoodData.hoods)[0], nullptr) << "a new car has a plain bonnet";
  // Exhausts from one tip to four.
  auto tips = [&](int i) {
    auto* renderer = engine::Instantiate(a.exhaustData.exhausts[static_cast<std::size_t>(i)])
                         ->GetComponent<engine::MeshRenderer>();
    // The index count of submesh 3 serves as the measure of tips: entry 3 must have four times the
    // indices of entry 0.
    return renderer->mesh->GetSubMesh(3).indexCount;
  };
  EXPECT_EQ(tips(3), 4 * tips(0));
  EXPECT_EQ(tips(1), 2 * tips(0));
  // The tall wing stands higher than the low one.
  auto top = [&](int i) {
    return engine::Instantiate(a.spoilerData.spoilers[static_cast<std::size_t>(i)])
        ->GetComponent<engine::MeshRenderer>()->mesh->bounds().max.y;
  };
  // Entry 0 cannot go through top(), because it has no mesh to measure. Entry 2 is left out of the
  // height order.
  EXPECT_LT(top(1), top(3));
  EXPECT_LT(top(3), top(4));
  EXPECT_LT(top(4), top(5));
  engine::World::Get().Reset();
}

TEST(GarageAssets, AnUnknownDesignIsRefusedWithTheFileAndEntryNamed) {
  // A copy, so the broken entry stays out of the shared catalogue that other tests read.
  game::GarageCatalogue catalogue = ShippedGarageAssets().catalogue;
  catalogue.rims[4] = "wooden";
  // The capture must exist before the call, or the refusal's log line would be missed.
  game::LogCapture log;
  EXPECT_FALSE(AssetsFromCatalogue(catalogue, "cat.json"));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_THAT(log.lines[0], HasSubstr("garage catalogue cat.json: \"rims\" entry 4 names \"wooden\""));
}

TEST(StickerDesigns, EveryDesignIsItsOwnPictureWithPaintShowingThrough) {
  const GarageAssets& a = ShippedGarageAssets();
  std::vector<engine::Image> pictures;
  for (const std::string& design : a.catalogue.stickers) {
    engine::Image image = PaintSticker(design);
    ASSERT_EQ(image.Width(), kStickerWidth) << design;
    int covered = 0;
    for (engine::Rgba8 p : image.Pixels()) covered += p.a > 128;
    const int total = kStickerWidth * kStickerHeight;
    EXPECT_GT(covered, total / 20) << design << " draws something";
    EXPECT_LT(covered, total * 19 / 20) << design << " lets the paint show";
    for (const engine::Image& other : pictures) {
      int differ = 0;
      // Each picture is compared with all earlier ones, so four designs give six pairs. A pixel
      // counts once, however many channels differ.
      for (std::size_t i = 0; i < image.Pixels().size(); ++i) differ += image.Pixels()[i] != other.Pixels()[i];
      EXPECT_GT(differ, total / 10) << design;
    }
    pictures.push_back(std::move(image));
  }
  EXPECT_TRUE(PaintSticker("unknown").Empty());
  EXPECT_EQ(StickerTexture("flames"), StickerTexture("flames")) << "painted once";
}

}  // namespace
}  // namespace content::car
