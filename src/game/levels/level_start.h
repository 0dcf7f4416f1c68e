#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/physics/rigidbody.h"
#include "engine/vehicle/vehicle_physics.h"
#include "game/levels/start_pose.h"

namespace game {

class CarCrash;

// The steps of the level start sequence that every spawner shares (the mode managers and the
// timed parking's InstantiateManager): which level number is played, the layout copy with its
// start pose, and the player's car placed there. A mode adds its own steps in between (its list
// resolution, the drift barriers, the slalom gates) and after (its per-car components).

// The level number the player chose in the menu: the save manager's selectedLevel. Without a
// save manager (a test world, or a scene built before the save manager it builds has woken)
// `withoutSave`, with a warning naming `warnAs` unless that is empty.
std::int32_t SelectedLevelNumber(std::int32_t withoutSave, std::string_view warnAs = {});

// A copy of a layout template at the world origin, unturned, and the start pose found in it (its
// CarPosition, else `fallback`). The layout is null when the template builds nothing.
struct PlacedLayout {
  engine::Ref<engine::GameObject> layout;
  StartPose pose;
};
PlacedLayout PlaceLayout(const engine::Prefab& layoutTemplate, const StartPose& fallback);

// The player's car placed at a start pose: the copy's root, its vehicle and its rigid body (each
// null when the template builds none).
struct PlacedCar {
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::VehiclePhysics> vehicle;
  engine::Ref<engine::Rigidbody> body;
};
PlacedCar PlacePlayerCar(const engine::Prefab& carTemplate, const StartPose& pose);

// Gives the placed car its crash detector (parking and slalom), on the body's object, which hears
// the contacts of every collider of the car (on the root when it has no body).
CarCrash* AttachCarCrash(const PlacedCar& car);

}  // namespace game
