#include "engine/render/mesh_data.h"

#include <fmt/format.h>

namespace engine {
namespace {
template <class List>
bool SizeFits(const List& list, std::size_t vertexCount) {
  return list.empty() || list.size() == vertexCount;
}
}  // namespace

std::string MeshData::Validate() const {
  const std::size_t n = positions.size();
  if (n == 0) return "the mesh has no vertices";
  if (!SizeFits(normals, n) || !SizeFits(uvs, n) || !SizeFits(colors, n)) {
    return fmt::format("{} positions but {} normals, {} UVs and {} colours", n, normals.size(), uvs.size(),
                       colors.size());
  }
  if (indices.empty() || indices.size() % 3 != 0) {
    return fmt::format("{} indices do not make whole triangles", indices.size());
  }
  for (std::uint32_t index : indices) {
    if (index >= n) return fmt::format("index {} is past the {} vertices", index, n);
  }
  return {};
}

MeshData QuadMesh() {
  MeshData quad;
  quad.positions = {{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}};
  quad.normals.assign(4, glm::vec3(0, 0, -1));
  quad.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  quad.indices = {0, 1, 2, 0, 2, 3};
  return quad;
}

}  // namespace engine
