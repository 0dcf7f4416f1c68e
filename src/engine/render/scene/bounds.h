#pragma once

#include <span>

#include "engine/core/math.h"

namespace engine {

// An axis-aligned box, by its corners. A default box is empty (min above max) and contains
// nothing; Encapsulate grows it.
struct Bounds {
  Vector3 min{INFINITY, INFINITY, INFINITY};
  Vector3 max{-INFINITY, -INFINITY, -INFINITY};

  static Bounds FromCenterSize(const Vector3& center, const Vector3& size);
  static Bounds FromPoints(std::span<const Vector3> points);

  bool IsEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
  Vector3 center() const { return (min + max) * 0.5f; }
  Vector3 size() const { return IsEmpty() ? Vector3(0) : max - min; }
  Vector3 extents() const { return size() * 0.5f; }

  void Encapsulate(const Vector3& point);
  bool Contains(const Vector3& point) const;
  // The squared distance from `point` to the nearest point of the box (0 inside it; infinite for
  // an empty box).
  float SqrDistance(const Vector3& point) const;
  // The box around this box carried by `matrix` (a model matrix: rotation, scale, translation).
  Bounds Transformed(const Matrix4& matrix) const;

  friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
