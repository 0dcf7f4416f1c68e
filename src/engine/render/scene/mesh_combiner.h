#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/scene/material.h"
#include "engine/render/scene/mesh.h"

namespace engine {

class GameObject;
class MeshRenderer;

// Static batching: geometry that never moves relative to a common root, drawn with few
// materials by many renderers, merged into one mesh with one submesh per material, so that it
// costs one draw per material instead of one per renderer and submesh.
//
// The price: the merged geometry is culled as one box, and parts can no longer be moved,
// hidden or given their own material one by one. Use it for props that stand still for good
// (a parked car, a lot's kerbs and bollards), not for anything animated.

// A mesh drawn with its materials at a place, as a MeshRenderer draws it.
struct MeshInstance {
  std::shared_ptr<Mesh> mesh;
  // As MeshRenderer::sharedMaterials: one for every submesh, or one per submesh (null: that
  // submesh is not drawn).
  std::vector<std::shared_ptr<Material>> materials;
  Matrix4 transform{1.0f};  // from the mesh's space into the space of the merged mesh
};

struct CombinedMesh {
  std::shared_ptr<Mesh> mesh;  // null when nothing was drawn
  // Material i draws submesh i; each material appears once.
  std::vector<std::shared_ptr<Material>> materials;
};

// Merges the instances: every drawn triangle carried to its place (normals by the inverse
// transpose, winding reversed under a mirroring transform), grouped by material. Submeshes are
// ordered by render queue, and materials of the same queue by first use, so opaque geometry
// still draws before transparent. Normals, UVs and colours are kept where any instance has them
// (others get the defaults: normal (0, 0, -1), UV 0, white).
CombinedMesh CombineMeshes(std::span<const MeshInstance> instances, std::string name = "combined");

// What the subtree of `root` draws: every active and enabled renderer with a mesh, root's own
// included, with its transform into root's space.
std::vector<MeshInstance> DrawnInstances(const GameObject& root);

// Replaces the subtree's renderers by one: merges what they draw (CombineMeshes), puts the
// result on a new child of `root` named `name` (at root's origin, so it moves with root, and on
// root's layer), and
// disables the renderers it replaces. The objects themselves, their colliders and other
// components stay. Returns the new renderer; null (and nothing changed) when the subtree draws
// nothing.
MeshRenderer* CombineStaticRenderers(GameObject& root, std::string name = "combinedMesh");

// CombineStaticRenderers for many subtrees built alike (copies of one template that differ only
// in their materials, such as parked cars in several colours): the first subtree is merged, and
// every later one whose renderers draw the same meshes at the same places reuses that merged
// mesh, drawn with its own materials. A subtree built otherwise is merged afresh (and becomes
// the one reused).
class SharedStaticBatch {
 public:
  MeshRenderer* Combine(GameObject& root, std::string name = "combinedMesh");

 private:
  // Where the merged mesh's materials were taken from: material i is slot `slot` of instance
  // `instance` of the merged subtree.
  struct MaterialSource {
    std::size_t instance = 0;
    std::size_t slot = 0;
  };

  bool Matches(const std::vector<MeshInstance>& instances) const;

  std::vector<MeshInstance> source_;  // what the merged subtree drew
  std::shared_ptr<Mesh> mesh_;
  std::vector<MaterialSource> materials_;
};

}  // namespace engine
