#include "engine/camera_rig/orbital_follow.h"

namespace engine {

Quaternion OrbitalFollow::OffsetRotation() const { return AngleAxis(horizontalAxis, Vector3(0, 1, 0)); }

}  // namespace engine
