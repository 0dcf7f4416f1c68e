#pragma once

#include <vector>

#include "content/city/city_plan.h"
#include "content/parking/parking_world.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace content::city {

// The colour the city's camera clears to: the sky's lower edge.
inline constexpr engine::Color kSkyColor = parking::kSkyColor;

struct CityWorld {
  engine::GameObject* root = nullptr;
  // The parent of the map's MoneyPos markers (the free-drive manager's `moneyPos`), one child
  // per entry of `moneySpots`, in that order.
  engine::GameObject* moneyPos = nullptr;
  // Where money pickups may stand (MoneySpots()): at least 20, the first 20 the ones to draw from.
  std::vector<engine::Vector3> moneySpots;
};

// The city map under `parent` (null: a scene root), about 750 m across: a grid of streets with
// lane markings, zebra crossings and stop lines, pavements behind kerbs, blocks of towers,
// offices, flats and houses with windows and roofs, trees and street lamps, a park with a pond,
// a car park with a ramp to its roof, a plaza with kicker ramps, a planted verge and a
// boundary wall all round; the ground, the sun and a sky that follows the camera. Sets the
// scene's ambient light.
//
// Every building, tree, lamp, bench, wall and pillar is a static obstacle collider (tagged
// "engel"); the ground, the raised blocks, the deck and the ramps are drivable (tagged
// "Ground"). Each block's scenery is merged by a MeshCombiner when the scene starts, with its
// trees, lamps and benches in levels of detail. The car starts at kStartPosition facing
// kStartHeading (on a street, clear of everything).
CityWorld BuildCityWorld(engine::Transform* parent = nullptr);

}  // namespace content::city
