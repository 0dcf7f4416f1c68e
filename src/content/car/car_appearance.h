#pragma once

#include "engine/core/game_object.h"

namespace content::car {

// Gives a drivable car (built with bare wheels and no grill objects) the components that put on
// the garage's saved look when it starts: DecalTexInGame (the baked decals), ModifiedCar with the shipped catalogue and the car's
// mounts and materials, CarPlate on both plates (car index 0) and CarText on the rear-window
// text ("windowText0"), each drawing through a CarLabel. Call it after the car's VehiclePhysics
// was added, so the look's camber follows the vehicle's placing of the wheels.
void AddAppearance(engine::GameObject* car);

}  // namespace content::car
