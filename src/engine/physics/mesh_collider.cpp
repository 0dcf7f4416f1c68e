#include "engine/physics/mesh_collider.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<Vector3> positions, std::vector<std::uint32_t> indices) {
  positions_ = std::move(positions);
  indices_ = std::move(indices);
  MarkShapeDirty();
}

void MeshCollider::setConvex(bool value) { SetShapeValue(convex_, value); }

ShapeDesc MeshCollider::Describe() const {
  return {.kind = convex_ ? ShapeKind::ConvexMesh : ShapeKind::TriangleMesh, .positions = &positions_, .indices = &indices_};
}

}  // namespace engine
