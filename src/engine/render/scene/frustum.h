#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/render/scene/bounds.h"

namespace engine {

// The six planes of a camera's view volume, taken from its world-to-clip matrix (GL clip space,
// -w <= x, y, z <= w). Each plane keeps the inside on its positive side.
class Frustum {
 public:
  explicit Frustum(const Matrix4& worldToClip);

  // False only when the box lies wholly outside one plane; boxes near a corner of the volume may
  // pass although they are outside, which costs a draw and never a missing object.
  bool Intersects(const Bounds& box) const;
  bool Contains(const Vector3& point) const;

 private:
  std::array<Vector4, 6> planes_;  // (normal, distance): inside when dot(normal, p) + distance >= 0
};

}  // namespace engine
