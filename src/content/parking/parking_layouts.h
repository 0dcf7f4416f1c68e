#pragma once

#include <memory>

#include "game/levels/layout_registry.h"
#include "game/levels/parked_car_data.h"

namespace content::parking {

// Registers parking_01 to parking_30, each a template building its layout under the parent it
// is given, its parked cars drawn from `parkedCars`.
void RegisterParkingLayouts(game::LayoutRegistry& registry, std::shared_ptr<const game::ParkedCarData> parkedCars);

}  // namespace content::parking
