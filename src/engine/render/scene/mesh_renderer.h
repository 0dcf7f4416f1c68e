#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/scene/bounds.h"
#include "engine/render/scene/material.h"
#include "engine/render/scene/mesh.h"

namespace engine {

// Draws a mesh with its materials wherever its object is, for every camera whose culling mask
// has the object's layer and whose view the mesh's bounds reach. No shadows are cast or received.
//
// Materials: one for the whole mesh, or one per submesh (material i draws submesh i; submeshes
// without a material are not drawn).
class MeshRenderer : public Component {
 public:
  MeshRenderer();

  std::shared_ptr<Mesh> mesh;
  std::vector<std::shared_ptr<Material>> sharedMaterials;

  // The first material, shared with whoever else uses it; null when there is none.
  std::shared_ptr<Material> sharedMaterial() const;
  // Makes `material` the first (or only) material.
  void setSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of its first material: made from the shared one on first use and
  // put in its place, so changes to it show on this renderer only. Null without a material.
  std::shared_ptr<Material> material();
  // The same for every slot.
  const std::vector<std::shared_ptr<Material>>& materials();

  // The material that draws submesh `index`, or null.
  Material* MaterialFor(int index) const;

  // The mesh's bounds carried into the world; empty without a mesh.
  Bounds bounds() const;

  // What the camera being drawn draws of this renderer, as its LodGroup chose (see lod_group.h):
  // nothing while another level is picked, and the mesh of the picked level.
  bool hiddenByLod() const { return lodHidden_; }
  const std::shared_ptr<Mesh>& drawnMesh() const { return lodMesh_ ? lodMesh_ : mesh; }

  // A detail a low quality leaves out (a soft shadow, a small ornament): drawn only while
  // RenderQuality::current.details is on.
  bool detail = false;
  // Drawn only while the eye is within this distance of the renderer's world bounds (0: at any
  // distance). Far scenery that would cover a few pixels is left out this way.
  float drawDistance = 0.0f;

  // Creation order, used to keep draws of equal distance in a stable order.
  std::uint64_t creationIndex() const { return creationIndex_; }

  static const std::vector<MeshRenderer*>& allRenderers();

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Material> OwnCopy(std::size_t slot);

  // Copies this renderer made; held so that their addresses cannot be reused by another material.
  std::vector<std::shared_ptr<Material>> ownCopies_;
  std::uint64_t creationIndex_;
  friend class LodGroup;
  bool lodHidden_ = false;
  std::shared_ptr<Mesh> lodMesh_;
};

}  // namespace engine
