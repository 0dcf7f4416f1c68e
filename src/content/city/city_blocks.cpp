#include "content/city/city_parts.h"

#include <glm/geometric.hpp>

#include <cmath>

#include "content/city/city_geometry.h"
#include "content/parking/markings.h"
#include "content/parking/parking_meshes.h"

namespace content::city {
namespace {

using parking::BallMesh;
using parking::BoxMesh;
using parking::FrustumY;
using parking::GroundPatch;
using parking::Placed;
using parking::Stripe;

constexpr float kPaint = parking::kPaintY;
// Markings start this far from a junction's middle: the zebra crossing lies between the
// pavement's corner and the stop line.
constexpr float kZebraFrom = kRoadHalfWidth + 1.0f, kZebraTo = kZebraFrom + 3.0f, kStopLine = kZebraTo + 0.8f;

Vector3 On(const Vector2& p, float y) { return {p.x, y, p.y}; }

// The markings of one street between the junctions at a and b (on one street line).
void AddStreetPaint(const Vector2& a, const Vector2& b, AreaParts& parts) {
  const Vector2 along = glm::normalize(b - a), across(along.y, -along.x);
  const float length = glm::length(b - a);
  auto at = [&](float s, float t) { return a + along * s + across * t; };
  // Double yellow line in the middle, white edge lines, dashed lane lines.
  for (float t : {-0.12f, 0.12f}) parts.paint.Add(kYellow, Stripe(at(kStopLine, t), at(length - kStopLine, t), 0.1f, kPaint));
  for (float t : {-(kRoadHalfWidth - 0.35f), kRoadHalfWidth - 0.35f}) {
    parts.paint.Add(kWhite, Stripe(at(kZebraTo, t), at(length - kZebraTo, t), 0.15f, kPaint));
  }
  for (float t : {-kLaneWidth, kLaneWidth}) {
    for (float s = kStopLine + 4.0f; s + 3.0f < length - kStopLine - 2.0f; s += 9.0f) {
      parts.paint.Add(kWhite, Stripe(at(s, t), at(s + 3.0f, t), 0.12f, kPaint));
    }
  }
  // At each end: a zebra crossing and the stop line of the lanes arriving there (traffic keeps
  // to the right).
  for (int end = 0; end < 2; ++end) {
    const float from = end == 0 ? kZebraFrom : length - kZebraTo, to = from + (kZebraTo - kZebraFrom);
    for (float t = -kRoadHalfWidth + 0.8f; t < kRoadHalfWidth - 0.5f; t += 1.1f) {
      parts.paint.Add(kWhite, Stripe(at(from, t + 0.3f), at(to, t + 0.3f), 0.55f, kPaint));
    }
    const float stop = end == 0 ? kStopLine : length - kStopLine;
    const float side = end == 0 ? -1.0f : 1.0f;  // arriving at a drives along -along, its right is -across
    parts.paint.Add(kWhite, Stripe(at(stop, side * 0.3f), at(stop, side * (kRoadHalfWidth - 0.4f)), 0.4f, kPaint));
  }
}

// The raised square of a block: kerb stones round the edge, paving (or lawn) on top.
void AddBlockGround(const Vector2& c, bool lawn, AreaParts& parts) {
  const float h = kKerbHeight, kerb = 0.3f;
  parts.ground.Add(kPavement, BoxMesh({2 * (kBlockHalf - kerb), h, 2 * (kBlockHalf - kerb)}, On(c, 0.5f * h)));
  for (int side = 0; side < 4; ++side) {
    const bool alongX = side % 2 == 0;
    const float sign = side < 2 ? -1.0f : 1.0f;
    const Vector2 mid = c + (alongX ? Vector2(0, sign * (kBlockHalf - 0.5f * kerb)) : Vector2(sign * (kBlockHalf - 0.5f * kerb), 0));
    const Vector3 size = alongX ? Vector3(2 * kBlockHalf, h + 0.004f, kerb) : Vector3(kerb, h + 0.004f, 2 * kBlockHalf);
    parts.ground.Add(kKerb, BoxMesh(size, On(mid, 0.5f * size.y)));
  }
  if (lawn) parts.ground.Add(kGrass, GroundPatch({c, 0, kLotHalf, kLotHalf}, h + 0.006f, 0.12f));
  // One collider for the whole square: the car climbs the kerb and drives on top.
  parts.boxes.push_back({On(c, h - 0.5f), {2 * kBlockHalf, 1.0f, 2 * kBlockHalf}});
}

void AddBuilding(const Building& b, AreaParts& parts) {
  const float base = kKerbHeight, top = base + b.height;
  const int slot = (b.facade == Facade::Office ? 0 : kFacadeColours) + b.colour;
  parts.walls.Add(slot, Walls(b.center, b.width, b.depth, base, top));
  float full = b.height;
  if (b.pitchedRoof) {
    parts.roofs.Add(1, PitchedRoof(b.center, b.width, b.depth, top, 0.32f * std::min(b.width, b.depth)));
    full += 0.32f * std::min(b.width, b.depth);
  } else {
    parts.roofs.Add(0, Roof(b.center, b.width, b.depth, top));
    // A parapet round the roof's edge.
    parts.walls.Add(slot, Walls(b.center, b.width + 0.3f, b.depth + 0.3f, top, top + 0.6f));
    parts.roofs.Add(0, Roof(b.center, b.width + 0.3f, b.depth + 0.3f, top + 0.6f));
  }
  if (b.tierHeight > 0) {
    const float w = 0.62f * b.width, d = 0.62f * b.depth;
    parts.walls.Add(slot, Walls(b.center, w, d, top, top + b.tierHeight));
    parts.roofs.Add(0, Roof(b.center, w, d, top + b.tierHeight));
    // Plant on the tier's roof.
    parts.furniture.Add(kMetal, BoxMesh({0.3f * w, 2.2f, 0.3f * d}, On(b.center, top + b.tierHeight + 1.1f)));
    full += b.tierHeight;
  } else if (!b.pitchedRoof && b.height > 8) {
    parts.furniture.Add(kMetal, BoxMesh({3.0f, 1.6f, 2.2f}, On(b.center + Vector2(0.2f * b.width, 0), top + 0.8f)));
  }
  parts.boxes.push_back({On(b.center, base + 0.5f * full), {b.width, full, b.depth}});
}

// Trees and lamps along the block's pavement, clear of the corners.
void AddStreetDressing(const Vector2& c, int bx, int bz, AreaParts& parts) {
  const float treeLine = kBlockHalf - 1.4f, lampLine = kBlockHalf - 0.6f;
  for (int side = 0; side < 4; ++side) {
    const float heading = 90.0f * static_cast<float>(side);  // out of the block, towards the street
    const float r = glm::radians(heading);
    const Vector2 out(std::sin(r), std::cos(r)), along(out.y, -out.x);
    for (float s : {-16.0f, 16.0f}) AddTree(c + out * treeLine + along * s, kKerbHeight, 0.95f, bx + bz + side, parts);
    AddLamp(c + out * lampLine, kKerbHeight, heading, parts);
  }
}

}  // namespace

void AddStreets(int bx, int bz, AreaParts& parts) {
  const float x0 = StreetLine(bx), x1 = StreetLine(bx + 1), z0 = StreetLine(bz), z1 = StreetLine(bz + 1);
  // The asphalt of the cell, out to the far edge of the outer streets on the map's edge.
  const float w0 = bx == 0 ? x0 - kRoadHalfWidth : x0, w1 = bx == kBlocks - 1 ? x1 + kRoadHalfWidth : x1;
  const float s0 = bz == 0 ? z0 - kRoadHalfWidth : z0, s1 = bz == kBlocks - 1 ? z1 + kRoadHalfWidth : z1;
  // Round the block only: the block's raised square covers the rest, and asphalt under it would
  // only cost the software driver pixels drawn over again.
  const Vector2 c = BlockCenter(bx, bz);
  auto asphalt = [&parts](float xa, float xb, float za, float zb) {
    parts.ground.Add(kAsphalt, GroundPatch({{0.5f * (xa + xb), 0.5f * (za + zb)}, 0, 0.5f * (xb - xa), 0.5f * (zb - za)},
                                           0.0f, 0.25f));
  };
  asphalt(w0, w1, s0, c.y - kBlockHalf);
  asphalt(w0, w1, c.y + kBlockHalf, s1);
  asphalt(w0, c.x - kBlockHalf, c.y - kBlockHalf, c.y + kBlockHalf);
  asphalt(c.x + kBlockHalf, w1, c.y - kBlockHalf, c.y + kBlockHalf);
  AddStreetPaint({x0, z0}, {x1, z0}, parts);
  AddStreetPaint({x0, z0}, {x0, z1}, parts);
  if (bz == kBlocks - 1) AddStreetPaint({x0, z1}, {x1, z1}, parts);
  if (bx == kBlocks - 1) AddStreetPaint({x1, z0}, {x1, z1}, parts);
}

void AddBlock(int bx, int bz, AreaParts& parts) {
  const Vector2 c = BlockCenter(bx, bz);
  const BlockKind kind = KindOf(bx, bz);
  AddBlockGround(c, kind == BlockKind::Houses || kind == BlockKind::Park, parts);
  for (const Building& b : BlockBuildings(bx, bz)) AddBuilding(b, parts);
  AddStreetDressing(c, bx, bz, parts);
  switch (kind) {
    case BlockKind::Park:
      AddPark(bx, bz, parts);
      break;
    case BlockKind::CarPark:
      AddCarPark(bx, bz, parts);
      break;
    case BlockKind::Plaza:
      AddPlaza(bx, bz, parts);
      break;
    case BlockKind::Houses:
      // Garden trees between the houses.
      for (float s : {-1.0f, 1.0f}) AddTree(c + Vector2(s * 6.0f, -s * 6.0f), kKerbHeight, 1.1f, bx * 3 + bz, parts);
      break;
    default:
      break;
  }
}

void AddTree(const Vector2& at, float ground, float scale, int variant, AreaParts& parts) {
  const Vector3 base = On(at, ground);
  parts.trees.Add(0, Placed(FrustumY(0.18f * scale, 0.11f * scale, 0, 2.6f * scale, 6), base));
  const int leaves = variant % 2 == 0 ? 1 : 2;
  parts.trees.Add(leaves, BallMesh(1.8f * scale, 4, 8, base + Vector3(0, 3.6f * scale, 0), {1, 1.05f, 1}));
  parts.trees.Add(3 - leaves, BallMesh(1.1f * scale, 3, 6, base + Vector3(0.9f * scale, 3.0f * scale, 0.5f * scale)));
  parts.farTrees.Add(0, BallMesh(2.0f * scale, 2, 5, base + Vector3(0, 3.4f * scale, 0)));
  parts.boxes.push_back({base + Vector3(0, 1.5f, 0), {0.45f * scale, 3.0f, 0.45f * scale}});
}

void AddLamp(const Vector2& at, float ground, float heading, AreaParts& parts) {
  const Vector3 base = On(at, ground);
  parts.furniture.Add(kMetal, Placed(FrustumY(0.11f, 0.07f, 0.0f, 7.0f, 6), base));
  parts.furniture.Add(kMetal, Placed(BoxMesh({0.08f, 0.08f, 1.8f}, {0, 6.95f, 0.85f}), base, heading));
  parts.furniture.Add(kMetal, Placed(BoxMesh({0.36f, 0.14f, 0.6f}, {0, 6.9f, 1.75f}), base, heading));
  parts.furniture.Add(kGlow, Placed(BoxMesh({0.28f, 0.03f, 0.5f}, {0, 6.82f, 1.75f}), base, heading));
  parts.boxes.push_back({base + Vector3(0, 1.5f, 0), {0.25f, 3.0f, 0.25f}});
}

void AddBench(const Vector2& at, float ground, float heading, AreaParts& parts) {
  const Vector3 base = On(at, ground);
  parts.furniture.Add(kWood, Placed(BoxMesh({1.8f, 0.08f, 0.45f}, {0, 0.45f, 0}), base, heading));
  parts.furniture.Add(kWood, Placed(BoxMesh({1.8f, 0.4f, 0.06f}, {0, 0.75f, -0.22f}), base, heading));
  for (float x : {-0.8f, 0.8f}) parts.furniture.Add(kMetal, Placed(BoxMesh({0.06f, 0.45f, 0.4f}, {x, 0.22f, 0}), base, heading));
  parts.boxes.push_back({base + Vector3(0, 0.45f, 0), {1.8f, 0.9f, 0.5f}, heading});
}

}  // namespace content::city
