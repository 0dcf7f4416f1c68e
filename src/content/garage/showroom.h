#pragma once

#include "engine/core/game_object.h"

namespace game {
class Customize;
}

namespace content::garage {

// Builds the garage's 3D scene under a new root "Garage" and fills the garage's fields: the
// showroom (a turntable on a dark tiled floor, a curved backdrop wall with light strips, a key
// light and a fill), the display car with its MenuCar (wheel mounts carrying inert wheel
// colliders for the ride height and camber, DisplayStance, plates and window text), the
// holders the part copies wait in, the part catalogue and prices, and the garage camera
// (CameraRotate, off until the garage is up). Returns the root.
engine::GameObject* BuildShowroom(game::Customize& garage);

}  // namespace content::garage
