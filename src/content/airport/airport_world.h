#pragma once

#include <span>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace content::airport {

// The colour the airport's camera clears to: the sky dome's lower edge.
engine::Color SkyColor();

// The possible spots of the money pickups, in order (the manager draws from the first 20): the
// ends and middle of both runways, a holding point, both hangars, between the aircraft at the
// terminal and at the remote stands, the cargo apron and the fuel farm, the tower's foot, the car
// park, the fire station, the light aircraft apron and hangar, the radar and the windsock.
std::span<const engine::Vector3> MoneySpots();

struct AirportWorld {
  engine::GameObject* root = nullptr;
  // The parent of the MoneyPos markers, one at each of MoneySpots().
  engine::GameObject* moneyPositions = nullptr;
};

// The airport map under `parent` (null: a scene root): ground and paving with their markings,
// buildings, parked aircraft, airside props, the fence and the trees, the sun and a sky dome that
// stays around the camera, and the money markers. Sets the scene's ambient light.
AirportWorld BuildAirportWorld(engine::Transform* parent = nullptr);

}  // namespace content::airport
