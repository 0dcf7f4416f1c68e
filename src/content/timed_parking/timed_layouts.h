#pragma once

#include <memory>
#include <vector>

#include "content/timed_parking/timed_layout_def.h"
#include "game/levels/layout_registry.h"
#include "game/levels/parked_car_data.h"

namespace content::timed_parking {

// The timed parking levels in play order, named timed_01 to timed_12. Difficulty grows: two bays
// straight ahead, forward then back, a lane change, three and four bays, loops round an island,
// bays backed into from the aisle and a grand tour that mixes them.
const std::vector<TimedLayout>& TimedLayouts();

// The groups, in order (each layout's name is set by TimedLayouts).
std::vector<TimedLayout> StraightTimedLayouts();  // levels 1-5: straight on, and one lane change
std::vector<TimedLayout> TurningTimedLayouts();   // levels 6-12

// Registers timed_01 to timed_12, each a template building its layout under the parent it is
// given, its parked cars drawn from `parkedCars`.
void RegisterTimedLayouts(game::LayoutRegistry& registry, std::shared_ptr<const game::ParkedCarData> parkedCars);

}  // namespace content::timed_parking
