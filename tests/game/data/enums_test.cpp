#include "game/data/enums.h"

#include <gtest/gtest.h>

#include <string_view>

namespace game {
namespace {

template <class E>
void ExpectNamesRoundTrip(int count) {
  for (int v = 0; v < count; ++v) {
    const E value = static_cast<E>(v);
    std::string_view name = EnumName(value);
    EXPECT_FALSE(name.empty()) << v;
    EXPECT_EQ(EnumFromName<E>(name), value) << name;
  }
  EXPECT_EQ(EnumName(static_cast<E>(count)), "");
  EXPECT_EQ(EnumName(static_cast<E>(-1)), "");
}

TEST(Enums, EveryValueHasItsStoredNameAndReadsBack) {
  ExpectNamesRoundTrip<Enums::LevelTypes>(3);
  ExpectNamesRoundTrip<Enums::FreeMaps>(2);
  ExpectNamesRoundTrip<Enums::SkillLevel>(8);
  ExpectNamesRoundTrip<Enums::FuelType>(2);
  ExpectNamesRoundTrip<Enums::CarModel>(5);
  ExpectNamesRoundTrip<Enums::HorsePower>(4);
  ExpectNamesRoundTrip<Enums::EngineCapacity>(3);
  ExpectNamesRoundTrip<Enums::Color>(11);
  ExpectNamesRoundTrip<CarParts>(9);
  ExpectNamesRoundTrip<GarageObjects>(8);
}

TEST(Enums, NamesMatchTheirValues) {
  EXPECT_EQ(EnumName(Enums::CarModel::_14ie), "_14ie");
  EXPECT_EQ(EnumName(Enums::CarModel::S), "S");
  EXPECT_EQ(EnumName(Enums::HorsePower::_51_71), "_51_71");
  EXPECT_EQ(EnumName(Enums::EngineCapacity::_1601_1800), "_1601_1800");
  EXPECT_EQ(EnumName(Enums::FuelType::gasAndLpg), "gasAndLpg");
  EXPECT_EQ(EnumName(Enums::SkillLevel::DriftKing), "DriftKing");
  EXPECT_EQ(EnumName(Enums::Color::orange), "orange");
  EXPECT_EQ(EnumName(CarParts::WINDOW_COLOR), "WINDOW_COLOR");
  EXPECT_EQ(EnumName(GarageObjects::SCOOP), "SCOOP");
  EXPECT_EQ(static_cast<int>(Enums::Color::orange), 10);
  EXPECT_EQ(static_cast<int>(CarParts::GRILL), 8);
  // Names are matched exactly, as they are stored.
  EXPECT_FALSE(EnumFromName<Enums::FuelType>("Gas"));
  EXPECT_FALSE(EnumFromName<Enums::CarModel>("14ie"));
}

}  // namespace
}  // namespace game
