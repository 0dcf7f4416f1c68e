#pragma once

#include "engine/core/game_object.h"

namespace content::airport {

// The ground collider under the whole map, the grass, and the paving: runways, taxiways, aprons,
// the service and landside roads and the car park (drawn only; the car drives on the collider).
void BuildAirfieldGround(engine::Transform* parent);
// The paint on the paving: runway edges, centre lines, thresholds, designations and aiming
// points; taxiway centre and edge lines with the holding points; the stands' lead-in lines,
// stop bars and numbers; the roads' lines and the car park's bays.
void BuildAirfieldMarkings(engine::Transform* parent);

}  // namespace content::airport
