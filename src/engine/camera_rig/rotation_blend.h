#pragma once

#include "engine/core/math.h"

namespace engine {

// The normalised linear blend of two rotations along the shorter way, with the fraction clamped
// to 0..1: the smoothing step the cameras use every frame (cheaper than Slerp and, for the small
// fractions of per-frame smoothing, indistinguishable from it).
Quaternion BlendRotation(const Quaternion& from, const Quaternion& to, float t);

}  // namespace engine
