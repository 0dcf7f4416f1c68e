#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_data.h"

namespace engine {
namespace {

// Which side of a triangle its vertex normal lies on: +1 or -1. A placement keeps this, whatever
// convention the winding follows, only if it reverses the winding exactly when it mirrors.
float FacingOf(const MeshData& mesh) {
  const glm::vec3 a = mesh.positions[mesh.indices[0]], b = mesh.positions[mesh.indices[1]],
                  c = mesh.positions[mesh.indices[2]];
  return glm::dot(glm::cross(b - a, c - a), mesh.normals[mesh.indices[0]]) > 0.0f ? 1.0f : -1.0f;
}

TEST(MeshTransform, KeepsFacesFacingTheirNormalsAndReversesWindingOnlyWhenMirroring) {
  MeshData triangle;
  triangle.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  triangle.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
  triangle.indices = {0, 1, 2};
  const float facing = FacingOf(triangle);
  const glm::mat4 moved = glm::translate(glm::mat4(1), {3, -2, 5});
  struct Case {
    const char* name;
    glm::mat4 matrix;
    bool mirrors;
  } const cases[] = {
      {"identity", glm::mat4(1), false},
      {"moved and turned", glm::rotate(moved, glm::radians(70.0f), glm::vec3(1, 2, 3)), false},
      {"stretched", glm::scale(moved, {4, 0.5f, 2}), false},
      {"mirrored in x", glm::scale(moved, {-1, 1, 1}), true},
      {"mirrored in z and stretched", glm::scale(moved, {2, 3, -0.5f}), true},
      {"mirrored twice", glm::scale(moved, {-1, -1, 1}), false},
  };
  for (const Case& c : cases) {
    MeshData placed = triangle;
    TransformMesh(placed, c.matrix);
    EXPECT_EQ(MeshTransform(c.matrix).Mirrors(), c.mirrors) << c.name;
    EXPECT_EQ(placed.indices[1] == 2, c.mirrors) << c.name;
    EXPECT_EQ(FacingOf(placed), facing) << c.name;
    EXPECT_NEAR(glm::length(placed.normals[0]), 1.0f, 1e-5f) << c.name;
    EXPECT_NEAR(glm::distance(placed.positions[1], glm::vec3(c.matrix * glm::vec4(1, 0, 0, 1))), 0.0f, 1e-5f) << c.name;
  }
}

}  // namespace
}  // namespace engine
