#include "engine/render/scene/bounds.h"

namespace engine {

Bounds Bounds::FromCenterSize(const Vector3& center, const Vector3& size) {
  Vector3 half = glm::abs(size) * 0.5f;
  return {center - half, center + half};
}

Bounds Bounds::FromPoints(std::span<const Vector3> points) {
  Bounds b;
  for (const Vector3& p : points) b.Encapsulate(p);
  return b;
}

void Bounds::Encapsulate(const Vector3& point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

bool Bounds::Contains(const Vector3& p) const {
  return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
}

float Bounds::SqrDistance(const Vector3& p) const {
  if (IsEmpty()) return INFINITY;
  const Vector3 nearest = glm::clamp(p, min, max);
  const Vector3 d = p - nearest;
  return glm::dot(d, d);
}

Bounds Bounds::Transformed(const Matrix4& m) const {
  if (IsEmpty()) return {};
  // The centre moves with the matrix; each half-extent spreads over the axes by the absolute
  // values of the matrix's columns (Arvo's method): the smallest axis-aligned box around the carried box.
  Vector3 c = Vector3(m * Vector4(center(), 1.0f));
  Vector3 e = extents();
  Vector3 half = glm::abs(Vector3(m[0])) * e.x + glm::abs(Vector3(m[1])) * e.y + glm::abs(Vector3(m[2])) * e.z;
  return {c - half, c + half};
}

}  // namespace engine
