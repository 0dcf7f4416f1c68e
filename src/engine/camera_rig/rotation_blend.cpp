#include "engine/camera_rig/rotation_blend.h"

namespace engine {

Quaternion BlendRotation(const Quaternion& from, const Quaternion& to, float t) {
  const float f = mathf::Clamp01(t);
  Quaternion target = to;
  if (glm::dot(from, to) < 0.0f) target = -to;  // q and -q are the same rotation
  const Quaternion mixed = from * (1.0f - f) + target * f;
  const float length = glm::length(mixed);
  return length > 1e-6f ? mixed / length : to;
}

}  // namespace engine
