#include <algorithm>

#include "content/city/city_parts.h"
#include "content/parking/parking_meshes.h"

namespace content::city {
namespace {

using parking::BoxMesh;

constexpr float kVergeFrom = kGridHalf + kRoadHalfWidth;  // the outer streets' far kerb
constexpr float kWallThickness = 1.0f;

Vector3 On(const Vector2& p, float y) { return {p.x, y, p.y}; }

// One stretch of verge: `from`..`to` along the edge (x for the south and north edges, z for
// the west and east ones), on edge `side` (0 south, 1 east, 2 north, 3 west).
void AddStretch(int side, float from, float to, AreaParts& parts) {
  const bool alongX = side % 2 == 0;
  const float sign = side == 0 || side == 3 ? -1.0f : 1.0f;
  const float across0 = kVergeFrom, across1 = kWallLine, mid = 0.5f * (across0 + across1);
  auto point = [&](float along, float across) { return alongX ? Vector2(along, sign * across) : Vector2(sign * across, along); };
  auto size = [&](float along, float across) { return alongX ? Vector2(along, across) : Vector2(across, along); };
  const float length = to - from, centre = 0.5f * (from + to);
  // The raised verge: kerb and lawn, one collider.
  const Vector2 slab = size(length, across1 - across0);
  parts.ground.Add(kGrass, BoxMesh({slab.x, kKerbHeight, slab.y}, On(point(centre, mid), 0.5f * kKerbHeight)));
  const Vector2 kerb = size(length, 0.3f);
  parts.ground.Add(kKerb, BoxMesh({kerb.x, kKerbHeight + 0.004f, kerb.y}, On(point(centre, across0 + 0.15f), 0.5f * kKerbHeight)));
  parts.boxes.push_back({On(point(centre, mid), kKerbHeight - 0.5f), {slab.x, 1.0f, slab.y}});
  // The boundary wall.
  const Vector2 wall = size(length + 2 * kWallThickness, kWallThickness);
  const Vector3 wallAt = On(point(centre, kWallLine + 0.5f * kWallThickness), 0.5f * kWallHeight);
  parts.ground.Add(kFountain, BoxMesh({wall.x, kWallHeight, wall.y}, wallAt));
  parts.ground.Add(kStripes, BoxMesh({wall.x + 0.04f, 0.25f, wall.y + 0.04f}, wallAt + Vector3(0, 0.5f * kWallHeight - 0.4f, 0)));
  parts.boxes.push_back({wallAt, {wall.x, kWallHeight, wall.y}});
  // Trees down the verge's middle, lamps at its kerb lighting the street.
  for (float s = std::ceil((from + 8.75f) / 17.5f) * 17.5f - 8.75f; s < to - 2.0f; s += 17.5f) {
    AddTree(point(s, mid + 1.5f), kKerbHeight, 1.15f, static_cast<int>(s) + side, parts);
  }
  if (length > 30.0f) AddLamp(point(centre, across0 + 0.6f), kKerbHeight, -90.0f * static_cast<float>(side), parts);
}

}  // namespace

void AddVerge(int bx, int bz, AreaParts& parts) {
  const float x0 = StreetLine(bx), x1 = StreetLine(bx + 1), z0 = StreetLine(bz), z1 = StreetLine(bz + 1);
  // The west and east stretches run on into the corners; the south and north ones stop at them.
  if (bx == 0) AddStretch(3, bz == 0 ? -kWallLine : z0, bz == kBlocks - 1 ? kWallLine : z1, parts);
  if (bx == kBlocks - 1) AddStretch(1, bz == 0 ? -kWallLine : z0, bz == kBlocks - 1 ? kWallLine : z1, parts);
  if (bz == 0) AddStretch(0, bx == 0 ? -kVergeFrom : x0, bx == kBlocks - 1 ? kVergeFrom : x1, parts);
  if (bz == kBlocks - 1) AddStretch(2, bx == 0 ? -kVergeFrom : x0, bx == kBlocks - 1 ? kVergeFrom : x1, parts);
}

}  // namespace content::city
