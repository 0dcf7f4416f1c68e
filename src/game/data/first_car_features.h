#pragma once

#include <cstdint>

#include "game/data/enums.h"

namespace game {

// The first-car listing the player bought, saved once as "fc" and never read back by the game.
// Field order is the stored order; the enumerations are stored as their names.
struct FirstCarFeatures {
  Enums::CarModel model = Enums::CarModel::_14;
  std::int32_t year = 0;
  Enums::FuelType fuelType = Enums::FuelType::gas;
  std::int32_t km = 0;
  Enums::HorsePower hp = Enums::HorsePower::_51_71;
  Enums::EngineCapacity cc = Enums::EngineCapacity::_1372;

  bool operator==(const FirstCarFeatures&) const = default;
};

}  // namespace game
