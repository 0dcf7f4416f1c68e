#include "engine/render/mesh_data.h"

#include <fmt/format.h>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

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

MeshTransform::MeshTransform(const glm::mat4& matrix)
    : matrix_(matrix),
      normalMatrix_(glm::transpose(glm::inverse(glm::mat3(matrix)))),
      mirrors_(glm::determinant(glm::mat3(matrix)) < 0.0f) {}

glm::vec3 MeshTransform::Position(const glm::vec3& p) const { return glm::vec3(matrix_ * glm::vec4(p, 1.0f)); }

glm::vec3 MeshTransform::Normal(const glm::vec3& n) const {
  const glm::vec3 m = normalMatrix_ * n;
  const float length = glm::length(m);
  return length > 0.0f ? m / length : m;
}

void TransformMesh(MeshData& mesh, const glm::mat4& matrix) {
  const MeshTransform transform(matrix);
  for (glm::vec3& p : mesh.positions) p = transform.Position(p);
  for (glm::vec3& n : mesh.normals) n = transform.Normal(n);
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) transform.KeepWinding(mesh.indices[t + 1], mesh.indices[t + 2]);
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
