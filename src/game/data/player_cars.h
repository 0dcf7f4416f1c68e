#pragma once

#include <vector>

#include "engine/core/prefab.h"

namespace game {

// The drivable car templates (each a car carrying the vehicle physics component). Levels place
// entry 0 or the entry at the owned car index.
struct PlayerCars {
  std::vector<engine::Prefab> cars;
};

// Handling figures per car; declared for the catalogue's completeness, no behaviour reads them.
struct CarProperties {
  struct Properties {
    float power = 0.0f;
    float handling = 0.0f;
    float braking = 0.0f;
  };
  std::vector<Properties> cars;
};

}  // namespace game
