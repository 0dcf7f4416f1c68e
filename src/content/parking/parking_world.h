#pragma once

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace content::parking {

// The colour a parking scene's camera clears to: the sky near the horizon, matching the sky
// dome's lower edge.
inline constexpr engine::Color kSkyColor{0.80f, 0.86f, 0.92f, 1.0f};
// The ambient light of the parking scenes.
inline constexpr engine::Color kAmbientLight{0.50f, 0.52f, 0.58f, 1.0f};
// The tag of the ground's collider. It is not an obstacle: the car drives on it.
inline constexpr std::string_view kGroundTag = "Ground";
// The asphalt lot runs from -kLotHalfSize to kLotHalfSize on x and z; a kerb (an obstacle)
// rings it. Layouts stay inside.
inline constexpr float kLotHalfSize = 34.0f;

// The surroundings shared by every parking level, under `parent` (null: a scene root): the
// asphalt lot on a large ground collider, the kerb and pavement around it, grass, trees, lamp
// posts, buildings, the sky dome and the sun. Sets the scene's ambient light.
engine::GameObject* BuildParkingWorld(engine::Transform* parent = nullptr);

}  // namespace content::parking
