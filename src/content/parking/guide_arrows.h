#pragma once

#include <vector>

#include "content/parking/layout_def.h"
#include "engine/core/game_object.h"

namespace content::parking {

// How far apart the guide arrows stand along a layout's route, and how much of the route they
// leave clear at the start (the car stands there) and before the bay (its own marking shows it).
inline constexpr float kArrowSpacing = 7.0f;
inline constexpr float kArrowClearStart = 5.0f;
inline constexpr float kArrowClearEnd = 5.0f;

// Where the guide arrows of a layout stand: along its route every kArrowSpacing metres of the
// car's travel, and where the route changes gear (the car stops there to change direction),
// clear of the start and the bay and of the stretches driven before (where a route doubles
// back). Empty when the route does not sample.
std::vector<GroundPose> GuideArrowPlaces(const Layout& layout);

// The guide arrows over the route, under `parent`: each a floating, bobbing, turning marker
// (ArrowAnimation) in a trigger volume that removes it when the player's car drives through.
engine::GameObject* BuildGuideArrows(const Layout& layout, engine::Transform* parent);

}  // namespace content::parking
