#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/car/mesh_builder.h"
#include "content/car/mesh_shapes.h"
#include "content/car/profile_curve.h"
#include "content/car/car_test_support.h"

namespace content::car {
namespace {

using engine::mathf::Pi;

struct ClosedShape {
  std::string name;
  std::function<MeshData()> make;
  float volume;     // expected enclosed volume
  float tolerance;  // relative
};

const std::vector<ClosedShape>& ClosedShapes() {
  static const std::vector<ClosedShape> shapes = {
      {"sharp box", [] { return BevelBox({0.4f, 0.2f, 0.1f}, 0.0f); }, 0.008f, 1e-4f},
      // A box rounded by r: abc + 2r(ab + bc + ca) + pi r^2 (a + b + c) + 4/3 pi r^3, a, b, c the flat sides.
      {"bevelled box", [] { return BevelBox({0.4f, 0.2f, 0.1f}, 0.02f, 4); },
       0.36f * 0.16f * 0.06f + 0.04f * (0.36f * 0.16f + 0.16f * 0.06f + 0.06f * 0.36f) + Pi * 0.0004f * 0.58f +
           4.0f / 3.0f * Pi * 0.000008f,
       0.01f},
      {"cylinder", [] { return CylinderX(0.1f, -0.2f, 0.3f, 64); }, Pi * 0.01f * 0.5f, 0.01f},
      {"torus", [] { return Torus(0.2f, 0.03f, 64, 24); }, 2 * Pi * Pi * 0.2f * 0.0009f, 0.02f},
      {"extrusion", [] { return ExtrudeX({{0, 0}, {0.2f, 0}, {0.2f, 0.1f}, {0.1f, 0.05f}, {0, 0.1f}}, -0.5f, 0.5f); },
       0.015f, 1e-3f},
      {"sweep", [] {
         std::vector<SweepFrame> frames;
         for (int i = 0; i <= 8; ++i) {
           float a = 0.5f * Pi * static_cast<float>(i) / 8;
           frames.push_back({{std::cos(a), 0, std::sin(a)}, {std::cos(a), 0, std::sin(a)}, {0, 1, 0}});
         }
         return Sweep(RoundedRect(0.1f, 0.1f, 0.0f), frames);
       },
       0.01f * 0.5f * Pi * 1.0f, 0.01f},
  };
  return shapes;
}

TEST(MeshShapes, ClosedShapesAreWatertightFaceOutwardsAndEncloseTheirVolume) {
  for (const ClosedShape& shape : ClosedShapes()) {
    SCOPED_TRACE(shape.name);
    MeshData mesh = shape.make();
    ASSERT_FALSE(mesh.indices.empty());
    EXPECT_TRUE(BoundaryEdges(mesh).empty());
    EXPECT_NEAR(SignedVolume(mesh), shape.volume, shape.volume * shape.tolerance);
    EXPECT_EQ(CountBadNormals(mesh), 0u);
    EXPECT_EQ(CountWindingAgainstNormals(mesh), 0u);
  }
}

TEST(MeshShapes, OpenRevolvedSurfacesFaceLeftOfTheirProfile) {
  // Walking +axial at a constant radius faces away from the axle; walking inwards at a constant
  // axial position faces +x.
  MeshData tube = Revolve({{0, 0.2f}, {0.3f, 0.2f}}, 32, false);
  for (std::size_t i = 0; i < tube.positions.size(); ++i) {
    EXPECT_GT(glm::dot(tube.normals[i], Vector3(0, tube.positions[i].y, tube.positions[i].z)), 0);
  }
  EXPECT_EQ(CountWindingAgainstNormals(tube), 0u);
  MeshData disc = DiscX(0.2f, 0.1f, 32);
  for (const Vector3& n : disc.normals) EXPECT_NEAR(n.x, 1.0f, 1e-5f);
  EXPECT_EQ(CountWindingAgainstNormals(disc), 0u);
  for (const Vector3& n : DiscX(0.2f, 0.1f, 32, true).normals) EXPECT_NEAR(n.x, -1.0f, 1e-5f);
}

TEST(MeshShapes, GridFacesAlongRowCrossColumnAndLeavesOutCells) {
  GridShape grid;
  grid.rows = 3;
  grid.columns = 4;
  grid.point = [](int r, int c) { return Vector3(static_cast<float>(c), static_cast<float>(r), 0); };
  MeshData flat = Grid(grid);
  EXPECT_EQ(flat.indices.size(), 2u * 3 * 6);
  for (const Vector3& n : flat.normals) EXPECT_NEAR(n.z, -1.0f, 1e-6f);
  grid.flip = true;
  grid.keepCell = [](int r, int c) { return !(r == 0 && c == 0); };
  MeshData flipped = Grid(grid);
  EXPECT_EQ(flipped.indices.size(), 2u * 3 * 5);
  for (const Vector3& n : flipped.normals) EXPECT_NEAR(n.z, 1.0f, 1e-6f);
}

TEST(MeshShapes, TriangulatesConcavePolygonsInEitherWinding) {
  // An L shape of area 3.
  std::vector<Vector2> shape = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  for (bool reversed : {false, true}) {
    std::vector<Vector2> polygon = shape;
    if (reversed) std::reverse(polygon.begin(), polygon.end());
    std::vector<std::uint32_t> triangles = TriangulatePolygon(polygon);
    ASSERT_EQ(triangles.size(), 3u * (polygon.size() - 2));
    float area = 0;
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
      Vector2 a = polygon[triangles[t]], b = polygon[triangles[t + 1]], c = polygon[triangles[t + 2]];
      float signedArea = 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
      EXPECT_EQ(signedArea > 0, !reversed) << "triangles keep the polygon's winding";
      area += std::abs(signedArea);
    }
    EXPECT_NEAR(area, 3.0f, 1e-5f);
  }
}

TEST(MeshBuilderOps, NormalsSplitAtCreasesSharperThanTheLimit) {
  MeshData sharp = BevelBox({1, 1, 1}, 0.0f);
  MeshData creased = sharp;
  ComputeNormals(creased, 30.0f);
  EXPECT_EQ(creased.positions.size(), 24u);  // four corners per face
  for (const Vector3& n : creased.normals) EXPECT_NEAR(std::abs(n.x) + std::abs(n.y) + std::abs(n.z), 1.0f, 1e-5f);
  MeshData smooth = sharp;
  ComputeNormals(smooth, 100.0f);
  // Every face meets a corner at a right angle, so each corner's normal points straight out
  // along the diagonal, whichever way the faces are split into triangles.
  for (std::size_t i = 0; i < smooth.positions.size(); ++i) {
    EXPECT_NEAR(glm::dot(smooth.normals[i], glm::normalize(smooth.positions[i])), 1.0f, 1e-5f);
  }
}

TEST(MeshBuilderOps, ThickeningAnOpenSurfaceClosesIt) {
  GridShape grid;
  grid.rows = 4;
  grid.columns = 6;
  grid.point = [](int r, int c) {
    float x = static_cast<float>(c) * 0.1f, y = static_cast<float>(r) * 0.1f;
    return Vector3(x, y, 0.05f * std::sin(x * 3));
  };
  MeshData surface = Grid(grid);
  ASSERT_FALSE(BoundaryEdges(surface).empty());
  Thickened thick = Thicken(surface, 0.01f);
  MeshData solid = surface;
  Append(solid, thick.inner);
  Append(solid, thick.rim);
  EXPECT_TRUE(BoundaryEdges(solid).empty());
  EXPECT_EQ(CountWindingAgainstNormals(solid), 0u);
  // The surface faces -z, so its thickness lies on the +z side: a positive volume of about
  // area x depth.
  EXPECT_NEAR(SignedVolume(solid), 0.5f * 0.3f * 0.01f, 0.0002f);
}

TEST(MeshBuilderOps, MirroringKeepsFacesOutwards) {
  MeshData box = BevelBox({0.3f, 0.2f, 0.1f}, 0.02f);
  MeshData mirrored = Transformed(box, Pose({1, 2, 3}, Vector3(10, 20, 30), {-1, 1, 1}));
  EXPECT_NEAR(SignedVolume(mirrored), SignedVolume(box), 1e-6f);
  EXPECT_EQ(CountWindingAgainstNormals(mirrored), 0u);
}

TEST(MeshBuilderOps, ExtractsTaggedTrianglesWithTheirOwnVertices) {
  MeshData box = BevelBox({1, 1, 1}, 0.0f);
  std::vector<int> tags(box.indices.size() / 3, 0);
  tags[3] = 7;
  tags[5] = 7;
  MeshData picked = ExtractTagged(box, tags, 7);
  EXPECT_EQ(picked.indices.size(), 6u);
  EXPECT_LE(picked.positions.size(), 6u);
}

TEST(MeshBuilderOps, BuilderMergesPartsIntoSubmeshRanges) {
  MeshBuilder builder(3);
  builder.Add(0, BevelBox({1, 1, 1}, 0.0f));
  builder.Add(2, DiscX(1, 0, 8), Pose({0, 1, 0}));
  builder.Add(5, BevelBox({1, 1, 1}, 0.0f));  // no such part: ignored
  std::shared_ptr<engine::Mesh> mesh = builder.Build("test");
  ASSERT_EQ(mesh->subMeshCount(), 3);
  EXPECT_EQ(mesh->GetSubMesh(0).indexCount, 36u);
  EXPECT_EQ(mesh->GetSubMesh(1).indexCount, 0u);
  EXPECT_EQ(mesh->GetSubMesh(2).firstIndex, 36u);
  EXPECT_GT(mesh->GetSubMesh(2).indexCount, 0u);
  EXPECT_TRUE(mesh->data().Validate().empty());
  EXPECT_NEAR(mesh->bounds().max.y, 2.0f, 1e-5f);  // the disc, moved up by 1
}

TEST(ProfileCurveTest, PassesThroughItsPointsWithoutOvershoot) {
  ProfileCurve curve({{2, 1}, {0, 0}, {1, 1}, {3, 0.5f}});
  EXPECT_FLOAT_EQ(curve(0), 0);
  EXPECT_FLOAT_EQ(curve(1), 1);
  EXPECT_FLOAT_EQ(curve(3), 0.5f);
  EXPECT_FLOAT_EQ(curve(-5), 0);
  EXPECT_FLOAT_EQ(curve(9), 0.5f);
  for (float x = 1; x <= 2; x += 0.05f) EXPECT_NEAR(curve(x), 1.0f, 1e-5f) << "flat between equal points";
  for (float x = 0; x < 1; x += 0.05f) EXPECT_LE(curve(x), curve(x + 0.05f) + 1e-6f) << "rising where the points rise";
}

}  // namespace
}  // namespace content::car
