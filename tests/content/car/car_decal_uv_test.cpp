#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "content/car/car_meshes.h"
#include "content/car/decal_uv_layout.h"

namespace content::car {
namespace {

using decal_layout::Areas;

TEST(DecalAreas, AreThreeDisjointRectanglesInsideTheTextureInEditorOrder) {
  const auto& areas = Areas();
  ASSERT_EQ(areas.size(), 3u);
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const UvRect& r = areas[i].rect;
    EXPECT_EQ(areas[i].id, static_cast<int>(i));
    EXPECT_GE(r.x, 0.0f);
    EXPECT_GE(r.y, 0.0f);
    EXPECT_LE(r.x + r.width, 1.0f);
    EXPECT_LE(r.y + r.height, 1.0f);
    const UvRect& d = areas[i].defaultDecalRect;
    EXPECT_TRUE(r.Contains(d.x, d.y) && r.Contains(d.x + d.width, d.y + d.height));
    EXPECT_FALSE(r.Contains(decal_layout::kNeutral.x, decal_layout::kNeutral.y));
    for (std::size_t j = i + 1; j < areas.size(); ++j) EXPECT_FALSE(r.Overlaps(areas[j].rect)) << i << " and " << j;
  }
  EXPECT_EQ(areas[decal_layout::kLeft].name, "Left");
  EXPECT_EQ(areas[decal_layout::kRoof].name, "Roof");
  EXPECT_EQ(areas[decal_layout::kRight].name, "Right");
}

// Which area a triangle's UVs fall in: all three corners in one area, or all on the neutral
// corner (-1). Anything else is -2.
int AreaOfTriangle(const MeshData& mesh, std::size_t t) {
  int found = -2;
  for (int k = 0; k < 3; ++k) {
    Vector2 p = decal_layout::ToEditor(mesh.uvs[mesh.indices[t * 3 + static_cast<std::size_t>(k)]]);
    int area = glm::distance(p, decal_layout::kNeutral) < 1e-5f ? -1 : -2;
    for (const DecalArea& a : Areas()) {
      constexpr float e = 1e-5f;  // the round trip through mesh UVs may land just outside
      if (UvRect{a.rect.x - e, a.rect.y - e, a.rect.width + 2 * e, a.rect.height + 2 * e}.Contains(p.x, p.y)) area = a.id;
    }
    if (k > 0 && area != found) return -2;
    found = area;
  }
  return found;
}

TEST(DecalAreas, PaintedFacesUseTheAreaOfTheirSideOrTheNeutralCorner) {
  const CarMeshes& meshes = CarMeshes::Get();
  struct Painted {
    MeshPtr mesh;
    Vector3 offset;  // back to car space
  };
  std::vector<Painted> painted = {{meshes.body, Vector3(0)}, {meshes.lids[0], meshes.lidHinge}};
  for (std::size_t i = 0; i < 4; ++i) painted.push_back({meshes.doors[i], meshes.doorHinges[i]});

  std::array<int, 3> used{};
  std::array<engine::Vector2, 3> low{}, high{};
  low.fill(engine::Vector2(1));
  for (const Painted& p : painted) {
    const MeshData& data = p.mesh->data();
    engine::SubMesh paint = p.mesh->GetSubMesh(0);
    for (std::size_t t = paint.firstIndex / 3; t < (paint.firstIndex + paint.indexCount) / 3; ++t) {
      int area = AreaOfTriangle(data, t);
      ASSERT_NE(area, -2) << "triangle " << t << " spans areas";
      if (area < 0) continue;
      Vector3 a = data.positions[data.indices[t * 3]], b = data.positions[data.indices[t * 3 + 1]],
              c = data.positions[data.indices[t * 3 + 2]];
      Vector3 n = glm::normalize(TriangleNormal(a, b, c));
      switch (area) {
        case decal_layout::kLeft: EXPECT_LT(n.x, -0.5f); break;
        case decal_layout::kRight: EXPECT_GT(n.x, 0.5f); break;
        default: EXPECT_GT(n.y, 0.7f); EXPECT_GT((a + p.offset).y, 1.2f); break;
      }
      ++used[static_cast<std::size_t>(area)];
      for (std::size_t k = 0; k < 3; ++k) {
        Vector2 uv = decal_layout::ToEditor(data.uvs[data.indices[t * 3 + k]]);
        low[static_cast<std::size_t>(area)] = glm::min(low[static_cast<std::size_t>(area)], uv);
        high[static_cast<std::size_t>(area)] = glm::max(high[static_cast<std::size_t>(area)], uv);
      }
    }
  }
  for (const DecalArea& area : Areas()) {
    SCOPED_TRACE(area.name);
    const auto i = static_cast<std::size_t>(area.id);
    EXPECT_GT(used[i], 100);
    // The body fills most of its area.
    EXPECT_GT(high[i].x - low[i].x, area.rect.width * 0.8f);
    EXPECT_GT(high[i].y - low[i].y, area.rect.height * 0.6f);
  }
}

TEST(DecalAreas, ProjectionMatchesTheEditorViewsWithoutStretching) {
  using decal_layout::Project;
  const Vector3 p(-0.8f, 0.6f, 0.3f);
  // Left side seen from the left: forward is towards the area's left edge, up towards its top.
  EXPECT_LT(Project(decal_layout::kLeft, p + Vector3(0, 0, 0.1f)).x, Project(decal_layout::kLeft, p).x);
  EXPECT_LT(Project(decal_layout::kLeft, p + Vector3(0, 0.1f, 0)).y, Project(decal_layout::kLeft, p).y);
  // Right side seen from the right: forward is towards the area's right edge.
  const Vector3 q(0.8f, 0.6f, 0.3f);
  EXPECT_GT(Project(decal_layout::kRight, q + Vector3(0, 0, 0.1f)).x, Project(decal_layout::kRight, q).x);
  EXPECT_LT(Project(decal_layout::kRight, q + Vector3(0, 0.1f, 0)).y, Project(decal_layout::kRight, q).y);
  // Roof from above: forward towards the top edge, the car's right to the right.
  const Vector3 r(0.1f, 1.38f, -0.4f);
  EXPECT_LT(Project(decal_layout::kRoof, r + Vector3(0, 0, 0.1f)).y, Project(decal_layout::kRoof, r).y);
  EXPECT_GT(Project(decal_layout::kRoof, r + Vector3(0.1f, 0, 0)).x, Project(decal_layout::kRoof, r).x);
  // One scale for both directions of an area, so a square decal stays square on the car.
  for (int area : {decal_layout::kLeft, decal_layout::kRight, decal_layout::kRoof}) {
    Vector3 at = area == decal_layout::kRoof ? r : area == decal_layout::kLeft ? p : q;
    Vector3 across = area == decal_layout::kRoof ? Vector3(0.1f, 0, 0) : Vector3(0, 0, 0.1f);
    Vector3 down = area == decal_layout::kRoof ? Vector3(0, 0, 0.1f) : Vector3(0, 0.1f, 0);
    float du = std::abs(Project(area, at + across).x - Project(area, at).x);
    float dv = std::abs(Project(area, at + down).y - Project(area, at).y);
    EXPECT_NEAR(du, dv, 1e-5f) << "area " << area;
  }
  // The same spot on both sides sits mirrored across the two side areas.
  const UvRect& left = Areas()[decal_layout::kLeft].rect;
  const UvRect& right = Areas()[decal_layout::kRight].rect;
  Vector2 l = Project(decal_layout::kLeft, p), rr = Project(decal_layout::kRight, q);
  EXPECT_NEAR(l.x - left.x, right.x + right.width - rr.x, 1e-5f);
  EXPECT_NEAR(l.y - left.y, rr.y - right.y, 1e-5f);
}

TEST(DecalAreas, MeshUvsAreTheEditorsFlippedVertically) {
  EXPECT_EQ(decal_layout::ToMeshUv({0.25f, 0.1f}), engine::Vector2(0.25f, 0.9f));
  EXPECT_EQ(decal_layout::ToEditor(decal_layout::ToMeshUv({0.3f, 0.7f})), engine::Vector2(0.3f, 0.7f));
}

}  // namespace
}  // namespace content::car
