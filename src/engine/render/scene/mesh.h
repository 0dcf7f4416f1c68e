#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/mesh_data.h"
#include "engine/render/scene/bounds.h"
#include "engine/render/scene/device_registry.h"

namespace engine {

// A range of a mesh's indices drawn with one material.
struct SubMesh {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

// Geometry as scene objects use it: MeshData with its bounds and submeshes, uploaded to a device
// when first drawn there and uploaded again after it changes. Shared between renderers through
// std::shared_ptr.
class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(MeshData data, std::string name = {});
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  std::string name;

  const MeshData& data() const { return data_; }
  // Replaces the geometry, recomputes the bounds and keeps the submeshes that still fit.
  void SetData(MeshData data);
  // Index ranges drawn with one material each. None set: the whole mesh is one submesh. Ranges
  // past the indices are cut to them.
  void SetSubMeshes(std::vector<SubMesh> subMeshes);
  int subMeshCount() const;
  SubMesh GetSubMesh(int index) const;

  // The box around the positions in the mesh's own space; empty for a mesh without vertices.
  const Bounds& bounds() const { return bounds_; }
  void RecalculateBounds();

  // The mesh on `device`, created or updated as needed; empty (after one error line per change)
  // when the device refuses the data.
  MeshHandle DeviceMesh(const AttachedDevice& device);

 private:
  void ClampSubMeshes();

  MeshData data_;
  std::vector<SubMesh> subMeshes_;
  Bounds bounds_;
  std::uint64_t version_ = 1;
  std::uint64_t refusedVersion_ = 0;  // the version a device last refused
  DeviceResource<MeshHandle> resource_;
};

}  // namespace engine
