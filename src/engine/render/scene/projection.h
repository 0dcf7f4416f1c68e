#pragma once

#include "engine/core/math.h"

namespace engine {

// View and projection matrices for the game's left-handed world: x right, y up, z forward.
//
// Handedness: GL's normalised device space is itself left-handed (x right, y up, z into the
// screen). The usual GL recipe puts the eye in a right-handed space looking down -z and mirrors z
// in the projection. Here eye space keeps the world's handedness instead (the camera looks along
// its +z), and the projections are the left-handed ones that map view z in [near, far] to NDC z in
// [-1, 1] without mirroring. So nothing is mirrored between world and screen: +x of the camera is
// right on screen, +y is up, and a triangle that winds counter-clockwise as the camera sees it is
// counter-clockwise on screen (a front face for the devices).

// World to eye space for a camera at `position` turned by `rotation` (scale is ignored).
Matrix4 ViewMatrix(const Vector3& position, const Quaternion& rotation);

// Eye to clip space. `fieldOfView` is the vertical angle in degrees; `aspect` is width / height.
Matrix4 PerspectiveProjection(float fieldOfView, float aspect, float nearClip, float farClip);
// `size` is half the view's height in world units; the width follows the aspect.
Matrix4 OrthographicProjection(float size, float aspect, float nearClip, float farClip);

}  // namespace engine
