#include "engine/render/scene/frustum.h"

#include <glm/gtc/matrix_access.hpp>

namespace engine {

Frustum::Frustum(const Matrix4& m) {
  // A point is inside when -w <= x <= w and so on: each inequality is a plane made of the
  // matrix's last row plus or minus one of the others (Gribb and Hartmann).
  Vector4 x = glm::row(m, 0), y = glm::row(m, 1), z = glm::row(m, 2), w = glm::row(m, 3);
  planes_ = {w + x, w - x, w + y, w - y, w + z, w - z};
  for (Vector4& p : planes_) {
    float length = glm::length(Vector3(p));
    if (length > 0.0f) p /= length;
  }
}

bool Frustum::Intersects(const Bounds& box) const {
  if (box.IsEmpty()) return false;
  for (const Vector4& p : planes_) {
    // The corner furthest along the plane's normal; when even it is outside, all are.
    Vector3 corner(p.x >= 0 ? box.max.x : box.min.x, p.y >= 0 ? box.max.y : box.min.y,
                   p.z >= 0 ? box.max.z : box.min.z);
    if (glm::dot(Vector3(p), corner) + p.w < 0.0f) return false;
  }
  return true;
}

bool Frustum::Contains(const Vector3& point) const {
  for (const Vector4& p : planes_) {
    if (glm::dot(Vector3(p), point) + p.w < 0.0f) return false;
  }
  return true;
}

}  // namespace engine
