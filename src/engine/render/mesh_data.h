#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// Triangle-list geometry as it is handed to a device. Normals, UVs and colours are optional: an
// empty list means the default for every vertex (normal (0, 0, -1), UV (0, 0), colour white);
// a non-empty list has one entry per position. Every three indices make one triangle.
struct MeshData {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;
  std::vector<glm::vec4> colors;
  std::vector<std::uint32_t> indices;

  // Empty when the data is usable, otherwise what is wrong with it.
  std::string Validate() const;

  glm::vec3 Normal(std::size_t i) const { return normals.empty() ? glm::vec3(0, 0, -1) : normals[i]; }
  glm::vec2 Uv(std::size_t i) const { return uvs.empty() ? glm::vec2(0) : uvs[i]; }
  glm::vec4 Color(std::size_t i) const { return colors.empty() ? glm::vec4(1) : colors[i]; }
};

// A placement applied to mesh geometry: positions by the matrix, normals by its inverse
// transpose (renormalised). A mirroring matrix (negative determinant) turns every face inside
// out, so triangles placed by it have their winding reversed to keep facing the same way.
class MeshTransform {
 public:
  explicit MeshTransform(const glm::mat4& matrix);

  glm::vec3 Position(const glm::vec3& p) const;
  glm::vec3 Normal(const glm::vec3& n) const;
  bool Mirrors() const { return mirrors_; }
  // Puts the corners of a triangle (a, b, c) in the order that keeps its front after the
  // transform: b and c change places under a mirroring matrix.
  template <class Index>
  void KeepWinding(Index& b, Index& c) const {
    if (mirrors_) std::swap(b, c);
  }

 private:
  glm::mat4 matrix_;
  glm::mat3 normalMatrix_;
  bool mirrors_;
};

// Places a whole mesh by `matrix`, as MeshTransform describes.
void TransformMesh(MeshData& mesh, const glm::mat4& matrix);

// A 1 x 1 quad in the x/y plane centred on its origin, facing -z (towards a camera at the origin
// that looks along +z), UV (0, 0) at its bottom-left corner and (1, 1) at its top-right.
MeshData QuadMesh();

}  // namespace engine
