#include "engine/render/scene/mesh_simplifier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// A grid of n x n quads over the unit square in the x/y plane (facing -z), each quad with
// corners of its own when `ownCorners` (as meshes built a quad at a time are), its vertices
// lifted by `height`. Submesh 0 is the left half (x < 0.5), submesh 1 the right.
std::shared_ptr<Mesh> Grid(int n, bool ownCorners, const std::function<float(float, float)>& height) {
  MeshData data;
  std::vector<std::uint32_t> halves[2];
  auto vertex = [&](int i, int j) {
    const float x = static_cast<float>(i) / static_cast<float>(n), y = static_cast<float>(j) / static_cast<float>(n);
    data.positions.push_back({x, y, height(x, y)});
    data.normals.push_back({0, 0, -1});
    data.uvs.push_back({x, y});
    return static_cast<std::uint32_t>(data.positions.size() - 1);
  };
  std::vector<std::uint32_t> shared;
  if (!ownCorners) {
    for (int j = 0; j <= n; ++j) {
      for (int i = 0; i <= n; ++i) shared.push_back(vertex(i, j));
    }
  }
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      std::uint32_t a, b, c, d;
      if (ownCorners) {
        a = vertex(i, j), b = vertex(i + 1, j), c = vertex(i + 1, j + 1), d = vertex(i, j + 1);
      } else {
        auto at = [&](int u, int v) { return shared[static_cast<std::size_t>(v * (n + 1) + u)]; };
        a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
      }
      auto& half = halves[2 * i < n ? 0 : 1];
      half.insert(half.end(), {a, c, b, a, d, c});
    }
  }
  data.indices = halves[0];
  data.indices.insert(data.indices.end(), halves[1].begin(), halves[1].end());
  auto mesh = std::make_shared<Mesh>(std::move(data), "grid");
  mesh->SetSubMeshes({{0, static_cast<std::uint32_t>(halves[0].size())},
                      {static_cast<std::uint32_t>(halves[0].size()), static_cast<std::uint32_t>(halves[1].size())}});
  return mesh;
}

float Flat(float, float) { return 0.0f; }

glm::vec3 Corner(const Mesh& mesh, int subMesh, std::uint32_t k) {
  const SubMesh range = mesh.GetSubMesh(subMesh);
  return mesh.data().positions[mesh.data().indices[range.firstIndex + k]];
}

float SubMeshArea(const Mesh& mesh, int subMesh) {
  float area = 0.0f;
  for (std::uint32_t k = 0; k + 2 < mesh.GetSubMesh(subMesh).indexCount; k += 3) {
    const glm::vec3 a = Corner(mesh, subMesh, k), b = Corner(mesh, subMesh, k + 1), c = Corner(mesh, subMesh, k + 2);
    area += 0.5f * glm::length(glm::cross(b - a, c - a));
  }
  return area;
}

TEST(MeshSimplifier, AFlatSurfaceShrinksToAFewTrianglesAndEachSubmeshKeepsItsOwnArea) {
  for (bool ownCorners : {false, true}) {
    SCOPED_TRACE(ownCorners ? "every quad with corners of its own" : "shared corners");
    auto grid = Grid(16, ownCorners, Flat);
    ASSERT_EQ(TriangleCount(*grid), 512);
    auto coarse = SimplifiedMesh(*grid, {.keepShare = 0.0f, .maxError = 0.001f});
    ASSERT_EQ(coarse->subMeshCount(), 2);
    EXPECT_LT(TriangleCount(*coarse), 40) << "a flat square needs a handful of triangles";
    for (int s = 0; s < 2; ++s) {
      SCOPED_TRACE(s);
      EXPECT_NEAR(SubMeshArea(*coarse, s), 0.5f, 1e-4f) << "the half covered as before, no hole, no overlap";
      for (std::uint32_t k = 0; k < coarse->GetSubMesh(s).indexCount; ++k) {
        const float x = Corner(*coarse, s, k).x;
        EXPECT_TRUE(s == 0 ? x <= 0.5f + 1e-6f : x >= 0.5f - 1e-6f) << "a corner crossed into the other submesh";
      }
    }
    EXPECT_EQ(coarse->bounds().min, grid->bounds().min);
    EXPECT_EQ(coarse->bounds().max, grid->bounds().max);
  }
}

TEST(MeshSimplifier, ACurvedSurfaceMovesAsFarAsTheErrorAllowsAndNoFurther) {
  // A cylinder's quarter over the square: z = R - sqrt(R^2 - (x - 0.5)^2), curved across x only.
  constexpr float kRadius = 0.6f;
  auto height = [](float x, float) { return kRadius - std::sqrt(kRadius * kRadius - (x - 0.5f) * (x - 0.5f)); };
  auto curved = Grid(32, false, height);
  int previous = TriangleCount(*curved);
  for (float error : {0.0002f, 0.002f, 0.02f}) {
    SCOPED_TRACE(error);
    auto coarse = SimplifiedMesh(*curved, {.keepShare = 0.0f, .maxError = error});
    const int triangles = TriangleCount(*coarse);
    EXPECT_LE(triangles, previous) << "a larger error never keeps more";
    previous = triangles;
    // Every triangle's middle (the farthest it sags from the surface its corners lie on) stays
    // within a few times the error (an average) of the surface.
    float worst = 0.0f;
    for (int s = 0; s < coarse->subMeshCount(); ++s) {
      for (std::uint32_t k = 0; k + 2 < coarse->GetSubMesh(s).indexCount; k += 3) {
        const glm::vec3 m = (Corner(*coarse, s, k) + Corner(*coarse, s, k + 1) + Corner(*coarse, s, k + 2)) / 3.0f;
        worst = std::max(worst, std::abs(m.z - height(m.x, m.y)));
      }
    }
    EXPECT_LE(worst, error * 5.0f);
    EXPECT_GT(worst, error * 0.2f) << "as coarse as allowed";
  }
  EXPECT_LT(previous, TriangleCount(*curved) / 4) << "the coarsest cut is much coarser";
}

TEST(MeshSimplifier, KeptVerticesKeepTheirAttributesAndNothingIsKeptOfAnEmptyMesh) {
  auto grid = Grid(8, true, Flat);
  auto coarse = SimplifiedMesh(*grid, {.keepShare = 0.0f, .maxError = 0.01f}, "coarse");
  EXPECT_EQ(coarse->name, "coarse");
  const MeshData& data = coarse->data();
  ASSERT_EQ(data.uvs.size(), data.positions.size());
  ASSERT_EQ(data.normals.size(), data.positions.size());
  EXPECT_TRUE(data.colors.empty()) << "no colours were given, none are made up";
  for (std::size_t i = 0; i < data.positions.size(); ++i) {
    EXPECT_EQ(data.uvs[i], glm::vec2(data.positions[i].x, data.positions[i].y));
    EXPECT_EQ(data.normals[i], glm::vec3(0, 0, -1));
  }
  EXPECT_EQ(SimplifiedMesh(*coarse, {.keepShare = 1.0f}).get()->data().indices.size(), data.indices.size())
      << "asked to keep every triangle, it does";

  Mesh empty;
  auto none = SimplifiedMesh(empty, {});
  EXPECT_EQ(TriangleCount(*none), 0);
  EXPECT_TRUE(none->data().positions.empty());
}

}  // namespace
}  // namespace engine
