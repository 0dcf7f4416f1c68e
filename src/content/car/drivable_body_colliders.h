#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"

namespace content::car {

// The objects carrying the body's collision boxes, children of the car's root.
inline constexpr std::string_view kLowerBodyCollider = "lowerBodyCollider";
inline constexpr std::string_view kCabinCollider = "cabinCollider";
inline constexpr std::array<std::string_view, 2> kBodyColliders = {kLowerBodyCollider, kCabinCollider};

// Gives a saloon (origin on the ground under its middle, facing +z) two boxes that follow its
// body: the lower body from the sills to the bonnet line over the whole length, and the cabin
// from there to the roof. Each box sits on its own child object, since contacts and triggers
// report the tag of the collider's own object: the lower body is tagged `tag`, the cabin
// `cabinTag`. The wheels stay outside the boxes: they end above the road by the ground clearance.
//
// The player's car tags only its lower body "Player". A bay trigger counts a "Player" collider
// leaving it as the car leaving, so a cabin box that leaves a trigger while the lower body is
// still in it would wrongly clear the bay; the lower body covers the whole footprint anyway.
void AddBodyColliders(engine::GameObject* car, const std::string& tag, const std::string& cabinTag);

}  // namespace content::car
