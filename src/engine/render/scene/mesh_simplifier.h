#pragma once

#include <memory>
#include <string>

#include "engine/render/scene/mesh.h"

namespace engine {

// How far SimplifiedMesh may take a mesh.
struct SimplifyOptions {
  // The share of the triangles to keep (0..1); the simplifier stops earlier where going on would
  // move the surface by more than maxError.
  float keepShare = 0.25f;
  // The error allowed, in the mesh's own units (metres for a car): the simplifier's measure,
  // the distance a collapse moves the surface on average over the triangles around it. The
  // point that moves most moves a few times as far (up to about four times on a smooth curve).
  float maxError = 0.005f;
};

// A coarser copy of `mesh` for a level of detail: edges collapsed by a quadric error simplifier
// (meshoptimizer) where that moves the surface least, until keepShare of the triangles are left
// or the next collapse would move it by more than maxError. Every submesh stays (in its place,
// drawn with the same material) and keeps its own outline: where two submeshes meet (paint and
// glass, a lens in its housing) both sides keep the same edge, so no crack opens between them.
// The vertices kept keep their normals, UVs and colours, and the triangles are reordered for
// the vertex cache. A mesh without triangles comes back as it is.
std::shared_ptr<Mesh> SimplifiedMesh(const Mesh& mesh, const SimplifyOptions& options, std::string name = {});

// The number of triangles of `mesh` (all its submeshes).
int TriangleCount(const Mesh& mesh);

}  // namespace engine
