#pragma once

#include "engine/core/game_object.h"

namespace content::airport {

// The small things of the airfield, drawn merged per area and only near the camera: runway and
// taxiway lights, holding point signs, the apron's floodlight masts, the windsock, and the ground
// vehicles at the stands (tugs with baggage carts, fuel trucks, stairs), each vehicle and mast
// solid.
void BuildAirsideProps(engine::Transform* parent);
// The fence around the airport (solid) and the trees beyond it and around the car park.
void BuildPerimeter(engine::Transform* parent);

}  // namespace content::airport
