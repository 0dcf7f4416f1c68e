#pragma once

#include <vector>

#include "content/parking/layout_def.h"

namespace content::parking {

// The parking levels in play order, named parking_01 to parking_30. Difficulty grows: wide bays
// in the open lot, bays between parked cars, lanes of cones and walls, bays entered in reverse,
// and tight combinations.
const std::vector<Layout>& ParkingLayouts();

// The groups, in order (each layout's name is set by ParkingLayouts).
std::vector<Layout> OpenLotLayouts();      // levels 1-5
std::vector<Layout> BetweenCarsLayouts();  // levels 6-12
std::vector<Layout> LaneLayouts();         // levels 13-20
std::vector<Layout> ReverseLayouts();      // levels 21-26
std::vector<Layout> TightLayouts();        // levels 27-30

}  // namespace content::parking
