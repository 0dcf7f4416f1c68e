#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {
class Transform;
}

namespace game {

// Turns `transform` a full 360 degrees about `axis` (in its parent's space) over `seconds`,
// starting again from its present rotation at the end of every turn, until it is killed or the
// transform is destroyed. A rotation tween from one orientation to itself would not move, so the
// angle itself is tweened and applied on top of the rotation the transform had when it began.
engine::Tween SpinForever(engine::Transform* transform, const engine::Vector3& axis, float seconds);

}  // namespace game
