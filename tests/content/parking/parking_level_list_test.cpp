#include <gtest/gtest.h>

#include "content/asset_paths.h"
#include "content/car/drivable_car.h"
#include "content/parking/layout_catalogue.h"
#include "content/parking/parking_layouts.h"
#include "engine/core/world.h"
#include "game/levels/level_data.h"

namespace content::parking {
namespace {

TEST(ParkingLevelList, TheShippedListNamesEveryLayoutWithRisingMoney) {
  engine::World::Get().Reset();
  game::LayoutRegistry registry;
  RegisterParkingLayouts(registry, car::DefaultParkedCars());
  EXPECT_EQ(registry.Find("parking_31"), nullptr);

  auto list = game::LevelData::Load(AssetDirectory() / game::LevelData::kAssetFile, registry);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->levels.size(), 30u);
  ASSERT_EQ(ParkingLayouts().size(), 30u);
  EXPECT_EQ(list->levels.front().levelBonus, 100);
  EXPECT_EQ(list->levels.back().levelBonus, 1000);
  for (std::size_t i = 0; i < list->levels.size(); ++i) {
    SCOPED_TRACE(i);
    if (i > 0) {
      EXPECT_GT(list->levels[i].levelBonus, list->levels[i - 1].levelBonus);
    }
    engine::GameObject* built = engine::Instantiate(list->levels[i].levelPrefab);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->name, ParkingLayouts()[i].name);
    EXPECT_EQ(built->name, (i < 9 ? "parking_0" : "parking_") + std::to_string(i + 1));
    engine::DestroyImmediate(built);
  }
  engine::World::Get().Reset();
}

}  // namespace
}  // namespace content::parking
