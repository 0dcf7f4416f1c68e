#pragma once

#include <vector>

#include "engine/core/prefab.h"

namespace game {

// The templates of the parked (non-drivable) cars that decorate parking layouts.
struct ParkedCarData {
  std::vector<engine::Prefab> cars;
};

}  // namespace game
