#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// A 1 x 1 quad in the x/y plane centred on its origin, facing -z (towards a camera at the origin
// that looks along +z), UV (0, 0) at its bottom-left corner and (1, 1) at its top-right.
MeshData QuadMesh();

}  // namespace engine
