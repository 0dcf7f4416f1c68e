#pragma once

#include "engine/core/component.h"

namespace game {

// Marker placed by the author inside a level layout: its object's world position and rotation
// are the start pose of the player's car.
class CarPosition : public engine::Component {};

}  // namespace game
