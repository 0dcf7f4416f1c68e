#pragma once

#include "engine/core/game_object.h"

namespace content::airport {

// The parked aircraft: airliners at the terminal's stands, the remote stands, the maintenance
// apron and inside a hangar, and light aircraft on their own apron. Each draws a detailed cut
// near the camera and a plain one far away (a LodGroup), and its fuselage, engines and wheels
// are solid; the car fits under the wings.
void BuildParkedAircraft(engine::Transform* parent);

}  // namespace content::airport
