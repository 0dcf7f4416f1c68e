#include "engine/render/scene/mesh.h"

#include <algorithm>

namespace engine {
namespace {
void DestroyMesh(RenderDevice& device, MeshHandle handle) { device.DestroyMesh(handle); }
}  // namespace

Mesh::Mesh(MeshData data, std::string n) : name(std::move(n)), data_(std::move(data)) { RecalculateBounds(); }

Mesh::~Mesh() { resource_.Release(DestroyMesh); }

void Mesh::SetData(MeshData data) {
  data_ = std::move(data);
  ++version_;
  RecalculateBounds();
  ClampSubMeshes();
}

void Mesh::SetSubMeshes(std::vector<SubMesh> subMeshes) {
  subMeshes_ = std::move(subMeshes);
  ClampSubMeshes();
}

void Mesh::ClampSubMeshes() {
  const auto total = static_cast<std::uint32_t>(data_.indices.size());
  for (SubMesh& s : subMeshes_) {
    s.firstIndex = std::min(s.firstIndex, total);
    s.indexCount = std::min(s.indexCount, total - s.firstIndex);
  }
}

int Mesh::subMeshCount() const { return subMeshes_.empty() ? 1 : static_cast<int>(subMeshes_.size()); }

SubMesh Mesh::GetSubMesh(int index) const {
  if (subMeshes_.empty()) return {0, static_cast<std::uint32_t>(data_.indices.size())};
  if (index < 0 || index >= static_cast<int>(subMeshes_.size())) return {};
  return subMeshes_[static_cast<std::size_t>(index)];
}

void Mesh::RecalculateBounds() { bounds_ = Bounds::FromPoints(data_.positions); }

MeshHandle Mesh::DeviceMesh(const AttachedDevice& device) {
  if (!device) return {};
  MeshHandle current = resource_.On(device);
  if (current && resource_.version() == version_) return current;
  if (refusedVersion_ == version_) return {};
  if (current) {
    if (!device.device->UpdateMesh(current, data_)) {
      refusedVersion_ = version_;
      return {};
    }
    resource_.SetVersion(version_);
    return current;
  }
  MeshHandle made = device.device->CreateMesh(data_);
  if (!made) {
    refusedVersion_ = version_;
    return {};
  }
  resource_.Reset(device, made, version_, DestroyMesh);
  return made;
}

}  // namespace engine
