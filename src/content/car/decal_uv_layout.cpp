#include "content/car/decal_uv_layout.h"

#include <algorithm>
#include <map>

namespace content::car {
namespace decal_layout {
namespace {

constexpr float kSideScale = 0.96f / 4.20f;  // editor units per metre on the sides
constexpr float kSideFrontZ = 2.10f;
constexpr float kSideTopY = 1.40f;
constexpr float kRoofScale = 0.30f;
constexpr float kRoofHalfWidth = 0.20f / kRoofScale;  // half the roof area's width, in metres
constexpr float kRoofFrontZ = 0.15f;
constexpr float kRoofRearZ = kRoofFrontZ - 0.36f / kRoofScale;

UvRect Centred(float cx, float cy, float size) { return {cx - size * 0.5f, cy - size * 0.5f, size, size}; }

Vector2 Clamp(const UvRect& r, Vector2 p) {
  return {std::clamp(p.x, r.x, r.x + r.width), std::clamp(p.y, r.y, r.y + r.height)};
}

}  // namespace

const std::array<DecalArea, 3>& Areas() {
  // New decals start on the door shut line half-way up the doors, or in the middle of the roof.
  static const std::array<DecalArea, 3> areas = {
      DecalArea{kLeft, "Left", {0.02f, 0.02f, 0.96f, 0.28f},
                Centred(0.02f + (kSideFrontZ + 0.12f) * kSideScale, 0.02f + (kSideTopY - 0.62f) * kSideScale, 0.08f)},
      DecalArea{kRoof, "Roof", {0.30f, 0.32f, 0.40f, 0.36f},
                Centred(0.50f, 0.32f + (kRoofFrontZ + 0.45f) * kRoofScale, 0.08f)},
      DecalArea{kRight, "Right", {0.02f, 0.70f, 0.96f, 0.28f},
                Centred(0.02f + (kSideFrontZ - 0.12f) * kSideScale, 0.70f + (kSideTopY - 0.62f) * kSideScale, 0.08f)},
  };
  return areas;
}

Vector2 ToMeshUv(const Vector2& editor) { return {editor.x, 1.0f - editor.y}; }
Vector2 ToEditor(const Vector2& meshUv) { return {meshUv.x, 1.0f - meshUv.y}; }

int AreaFor(const Vector3& faceNormal, const Vector3& centre) {
  Vector3 n = glm::normalize(faceNormal);
  if (n.y > 0.7f && centre.y > 1.2f && centre.z < kRoofFrontZ && centre.z > kRoofRearZ &&
      std::abs(centre.x) < kRoofHalfWidth) {
    return kRoof;
  }
  if (n.x < -0.55f) return kLeft;
  if (n.x > 0.55f) return kRight;
  return -1;
}

Vector2 Project(int area, const Vector3& p) {
  const UvRect& r = Areas()[static_cast<std::size_t>(std::clamp(area, 0, 2))].rect;
  switch (area) {
    case kLeft: return Clamp(r, {r.x + (kSideFrontZ - p.z) * kSideScale, r.y + (kSideTopY - p.y) * kSideScale});
    case kRight: return Clamp(r, {r.x + (p.z + kSideFrontZ) * kSideScale, r.y + (kSideTopY - p.y) * kSideScale});
    default: return Clamp(r, {r.x + (p.x + kRoofHalfWidth) * kRoofScale, r.y + (kRoofFrontZ - p.z) * kRoofScale});
  }
}

}  // namespace decal_layout

void ProjectDecalUvs(MeshData& paint) {
  MeshData out;
  std::map<std::pair<std::uint32_t, int>, std::uint32_t> made;
  for (std::size_t t = 0; t < paint.indices.size() / 3; ++t) {
    const std::uint32_t* corner = &paint.indices[t * 3];
    Vector3 a = paint.positions[corner[0]], b = paint.positions[corner[1]], c = paint.positions[corner[2]];
    const int area = decal_layout::AreaFor(TriangleNormal(a, b, c), (a + b + c) / 3.0f);
    for (int k = 0; k < 3; ++k) {
      std::uint32_t v = corner[k];
      auto [it, added] = made.try_emplace({v, area}, 0);
      if (added) {
        Vector2 editor = area < 0 ? decal_layout::kNeutral : decal_layout::Project(area, paint.positions[v]);
        it->second = AddVertex(out, paint.positions[v], paint.Normal(v), decal_layout::ToMeshUv(editor));
      }
      out.indices.push_back(it->second);
    }
  }
  paint = std::move(out);
}

MeshData WithoutDecals(MeshData piece) {
  piece.uvs.assign(piece.positions.size(), decal_layout::ToMeshUv(decal_layout::kNeutral));
  return piece;
}

}  // namespace content::car
