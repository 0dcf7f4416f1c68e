#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

// A collider from mesh positions (object-local). Convex: the hull of the positions (its
// surface lies 1 cm outside them, Bullet's collision margin). Not convex: the triangles
// themselves (three indices each, hit from either side), which only static colliders support;
// on a body such a mesh falls back to its hull, with a warning. A collider without usable
// geometry takes no part and says so in the log.
class MeshCollider : public Collider {
 public:
  void SetMesh(std::vector<Vector3> positions, std::vector<std::uint32_t> indices = {});
  const std::vector<Vector3>& positions() const { return positions_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }

  bool convex() const { return convex_; }
  void setConvex(bool value);

  ShapeDesc Describe() const override;

 private:
  std::vector<Vector3> positions_;
  std::vector<std::uint32_t> indices_;
  bool convex_ = false;
};

}  // namespace engine
