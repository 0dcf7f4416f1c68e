#include "game/data/car_data.h"

#include <gtest/gtest.h>

#include "game/data/car_data_asset.h"

namespace game {
namespace {

struct KindFields {
  CarParts kind;
  OwnershipFlags CarDataSlots::*owned;
  std::int32_t CarDataSlots::*selected;
};

const KindFields kKinds[] = {
    {CarParts::SPOILER, &CarDataSlots::spoilers, &CarDataSlots::sp},
    {CarParts::CAR_COLOR, &CarDataSlots::colors, &CarDataSlots::cc},
    {CarParts::RIM, &CarDataSlots::rims, &CarDataSlots::rm},
    {CarParts::STICKER, &CarDataSlots::stickers, &CarDataSlots::st},
    {CarParts::HOOD, &CarDataSlots::hoods, &CarDataSlots::hd},
    {CarParts::EXHAUST, &CarDataSlots::exhausts, &CarDataSlots::ex},
    {CarParts::BAGGAGE, &CarDataSlots::baggages, &CarDataSlots::bg},
    {CarParts::WINDOW_COLOR, &CarDataSlots::windowColors, &CarDataSlots::wc},
    {CarParts::GRILL, &CarDataSlots::grills, &CarDataSlots::gr},
};

TEST(CarData, EachPartKindOwnsAndSelectsInItsOwnFields) {
  for (const KindFields& k : kKinds) {
    SCOPED_TRACE(EnumName(k.kind));
    CarDataSlots car = FirstRunCarData().carDatas[0];
    const CarDataSlots before = car;
    ASSERT_TRUE(OwnAndSelect(car, k.kind, 2));
    EXPECT_EQ(car.*k.selected, 2);
    EXPECT_TRUE(IsOwned(car.*k.owned, 2));
    // Nothing else changed.
    CarDataSlots undone = car;
    undone.*k.selected = 0;
    (*(undone.*k.owned))[2] = false;
    EXPECT_EQ(undone, before);
  }
}

TEST(CarData, OwningGrowsAShortOrMissingArrayAndRefusesBadInput) {
  OwnershipFlags flags;
  EXPECT_FALSE(IsOwned(flags, 0));
  ASSERT_TRUE(SetOwned(flags, 3));
  EXPECT_EQ(flags, (std::vector<bool>{false, false, false, true}));
  EXPECT_FALSE(SetOwned(flags, -1));
  EXPECT_FALSE(IsOwned(flags, -1));
  EXPECT_FALSE(IsOwned(flags, 4));

  CarDataSlots car;
  EXPECT_FALSE(OwnAndSelect(car, static_cast<CarParts>(9), 1));
  EXPECT_FALSE(OwnAndSelect(car, CarParts::RIM, -2));
  EXPECT_EQ(car, CarDataSlots{});
}

TEST(CarData, FirstRunDataOwnsAndSelectsEntryZeroOfCataloguesLength) {
  const CarData data = FirstRunCarData();
  ASSERT_EQ(data.carDatas.size(), 1u);
  const CarDataSlots& car = data.carDatas[0];
  const std::pair<const OwnershipFlags&, int> lengths[] = {
      {car.spoilers, CatalogueSizes::kSpoilers},     {car.colors, CatalogueSizes::kCarColors},
      {car.rims, CatalogueSizes::kRims},             {car.stickers, CatalogueSizes::kStickerTextures + 1},
      {car.hoods, CatalogueSizes::kHoods},           {car.exhausts, CatalogueSizes::kExhausts},
      {car.baggages, 4},                             {car.windowColors, CatalogueSizes::kWindowColors},
      {car.grills, 4},
  };
  for (auto& [flags, length] : lengths) {
    ASSERT_TRUE(flags);
    std::vector<bool> expected(static_cast<std::size_t>(length), false);
    expected[0] = true;
    EXPECT_EQ(*flags, expected);
  }
  for (const KindFields& k : kKinds) EXPECT_EQ(car.*k.selected, 0);
}

}  // namespace
}  // namespace game
