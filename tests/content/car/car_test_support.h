#pragma once

#include <cstddef>

#include "content/car/mesh_builder.h"
#include "engine/render/scene/bounds.h"

namespace content::car {

// Normals that are not of unit length.
inline std::size_t CountBadNormals(const MeshData& mesh) {
  std::size_t bad = 0;
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    if (std::abs(glm::length(mesh.Normal(i)) - 1.0f) > 1e-3f) ++bad;
  }
  return bad;
}

// Triangles whose winding faces against the normals of their corners.
inline std::size_t CountWindingAgainstNormals(const MeshData& mesh) {
  std::size_t bad = 0;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    Vector3 face = TriangleNormal(mesh.positions[a], mesh.positions[b], mesh.positions[c]);
    if (glm::dot(face, mesh.Normal(a) + mesh.Normal(b) + mesh.Normal(c)) <= 0) ++bad;
  }
  return bad;
}

inline engine::Bounds BoundsOf(const MeshData& mesh) { return engine::Bounds::FromPoints(mesh.positions); }

}  // namespace content::car
