#include "engine/render/scene/mesh_renderer.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/render/scene/enabled_list.h"

namespace engine {
namespace {
std::uint64_t nextCreationIndex = 0;
}  // namespace

MeshRenderer::MeshRenderer() : creationIndex_(nextCreationIndex++) {}

std::shared_ptr<Material> MeshRenderer::sharedMaterial() const {
  return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
  if (sharedMaterials.empty()) {
    sharedMaterials.push_back(std::move(material));
  } else {
    sharedMaterials.front() = std::move(material);
  }
}

std::shared_ptr<Material> MeshRenderer::OwnCopy(std::size_t slot) {
  std::shared_ptr<Material>& current = sharedMaterials[slot];
  if (!current) return nullptr;
  if (std::find(ownCopies_.begin(), ownCopies_.end(), current) != ownCopies_.end()) return current;
  // Forget copies that no slot holds any more, then copy the shared material into the slot.
  std::erase_if(ownCopies_, [this](const std::shared_ptr<Material>& copy) {
    return std::find(sharedMaterials.begin(), sharedMaterials.end(), copy) == sharedMaterials.end();
  });
  current = std::make_shared<Material>(*current);
  ownCopies_.push_back(current);
  return current;
}

std::shared_ptr<Material> MeshRenderer::material() { return sharedMaterials.empty() ? nullptr : OwnCopy(0); }

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
  for (std::size_t i = 0; i < sharedMaterials.size(); ++i) OwnCopy(i);
  return sharedMaterials;
}

Material* MeshRenderer::MaterialFor(int index) const {
  if (sharedMaterials.size() == 1) return sharedMaterials.front().get();
  if (index < 0 || index >= static_cast<int>(sharedMaterials.size())) return nullptr;
  return sharedMaterials[static_cast<std::size_t>(index)].get();
}

Bounds MeshRenderer::bounds() const {
  if (!mesh) return {};
  return mesh->bounds().Transformed(transform()->localToWorldMatrix());
}

const std::vector<MeshRenderer*>& MeshRenderer::allRenderers() { return EnabledList<MeshRenderer>::All(); }

void MeshRenderer::OnEnable() { EnabledList<MeshRenderer>::Add(this); }

void MeshRenderer::OnDisable() { EnabledList<MeshRenderer>::Remove(this); }

}  // namespace engine
