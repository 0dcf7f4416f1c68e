#pragma once

#include "engine/core/game_object.h"

namespace content::airport {

// The buildings, drawn merged per area and each held by solid colliders: the terminal, the
// control tower, the fire station, the two maintenance hangars (open, with room for the car
// inside), the cargo shed, the fuel farm with its bund, the light aircraft hangar and the radar
// (whose antenna turns).
void BuildAirportBuildings(engine::Transform* parent);

}  // namespace content::airport
