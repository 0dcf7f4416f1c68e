#pragma once

#include "content/parking/parking_world.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace content::slalom {

// The colour a slalom scene's camera clears to: the sky dome's lower edge, as in the parking lot.
inline constexpr engine::Color kSkyColor = parking::kSkyColor;
// The airfield's apron: asphalt from -kApronHalfWidth to kApronHalfWidth on x and from
// kApronNear to kApronFar on z, with painted edge lines. Courses stay inside; grass, hangars,
// the tower and light poles lie around it.
inline constexpr float kApronHalfWidth = 32.0f;
inline constexpr float kApronNear = -20.0f;
inline constexpr float kApronFar = 190.0f;

// The surroundings shared by every slalom course, under `parent` (null: a scene root): the
// ground collider with the apron and the grass, the paint, hangars, a control tower, light poles
// and trees (the buildings and poles are obstacles), the sky dome and the sun. Sets the scene's
// ambient light.
engine::GameObject* BuildSlalomWorld(engine::Transform* parent = nullptr);

}  // namespace content::slalom
