#include "game/data/car_data_asset.h"

#include "engine/core/world.h"

namespace game {
namespace {

OwnershipFlags FirstOwned(int length) {
  std::vector<bool> flags(static_cast<std::size_t>(length), false);
  flags[0] = true;
  return flags;
}

}  // namespace

CarData FirstRunCarData() {
  using S = CatalogueSizes;
  CarDataSlots car;  // every selected index 0
  car.spoilers = FirstOwned(S::kSpoilers);
  car.colors = FirstOwned(S::kCarColors);
  car.rims = FirstOwned(S::kRims);
  car.stickers = FirstOwned(S::kStickers);
  car.hoods = FirstOwned(S::kHoods);
  car.exhausts = FirstOwned(S::kExhausts);
  car.baggages = FirstOwned(S::kBaggages);
  car.windowColors = FirstOwned(S::kWindowColors);
  car.grills = FirstOwned(S::kGrills);
  return CarData{{car}};
}

std::shared_ptr<CarData> SharedCarDataAsset() {
  static std::shared_ptr<CarData> asset;
  if (!asset) {
    asset = std::make_shared<CarData>(FirstRunCarData());
    engine::World::Get().AddResetHook([] { *asset = FirstRunCarData(); });
  }
  return asset;
}

}  // namespace game
