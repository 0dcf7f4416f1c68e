#pragma once

#include "content/parking/parking_world.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace content::drift {

// The colour a drift scene's camera clears to: the sky dome's lower edge.
inline constexpr engine::Color kSkyColor = parking::kSkyColor;

// The surroundings shared by every drift arena, under `parent` (null: a scene root): the ground
// collider, the asphalt pad (see kPadHalfSize) with red and white kerbs round it, grass, two
// grandstands, a pit building, floodlight towers and trees, the sky dome and the sun. Nothing
// here stands on the pad: its barriers come with the level's barrier map. Sets the scene's
// ambient light.
engine::GameObject* BuildDriftWorld(engine::Transform* parent = nullptr);

}  // namespace content::drift
