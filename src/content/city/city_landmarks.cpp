#include <glm/geometric.hpp>

#include <cmath>
#include <vector>

#include "content/car/mesh_builder.h"
#include "content/city/city_geometry.h"
#include "content/city/city_parts.h"
#include "content/parking/markings.h"
#include "content/parking/parking_meshes.h"

namespace content::city {
namespace {

using parking::BoxMesh;
using parking::FrustumY;
using parking::GroundPatch;
using parking::Stripe;

Vector3 On(const Vector2& p, float y) { return {p.x, y, p.y}; }

// A flat disc facing up, `segments` around.
MeshData Disc(const Vector2& center, float radius, float y, int segments) {
  MeshData mesh;
  const std::uint32_t middle = car::AddVertex(mesh, On(center, y), {0, 1, 0}, {0.5f, 0.5f});
  for (int i = 0; i <= segments; ++i) {
    const float a = 2.0f * engine::mathf::Pi * static_cast<float>(i) / static_cast<float>(segments);
    car::AddVertex(mesh, On(center + radius * Vector2(std::sin(a), std::cos(a)), y), {0, 1, 0},
                   {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
  }
  for (int i = 0; i < segments; ++i) {
    const std::uint32_t a = middle + 1 + static_cast<std::uint32_t>(i);
    // Counter-clockwise seen from above in the engine's left-handed axes.
    if (glm::dot(car::TriangleNormal(mesh.positions[middle], mesh.positions[a], mesh.positions[a + 1]),
                 Vector3(0, 1, 0)) > 0) {
      car::AddTriangle(mesh, middle, a, a + 1);
    } else {
      car::AddTriangle(mesh, middle, a + 1, a);
    }
  }
  return mesh;
}

// A ramp's surface, its solid for the physics, in the ground slot given.
void AddRamp(const Vector2& foot, float heading, float width, float length, float y0, float y1, int slot,
             AreaParts& parts) {
  parts.ground.Add(slot, Wedge(foot, heading, width, length, y0, y1, kKerbHeight));
  const auto corners = WedgeCorners(foot, heading, width, length, y0, y1, kKerbHeight - 0.05f);
  parts.solids.emplace_back(corners.begin(), corners.end());
}

// A repeatable value in 0..1.
float Hash01(int i, int salt) {
  float v = std::sin(static_cast<float>(i) * 12.9898f + static_cast<float>(salt) * 78.233f) * 43758.547f;
  return v - std::floor(v);
}

}  // namespace

void AddPark(int bx, int bz, AreaParts& parts) {
  const Vector2 c = BlockCenter(bx, bz);
  const float y = kKerbHeight + 0.012f;
  const bool pondBlock = bx == kParkBlocks[0][0] && bz == kParkBlocks[0][1];
  if (pondBlock) {
    // The pond with its stone rim; shallow enough to drive through.
    parts.ground.Add(kFountain, Disc(c, 10.0f, y, 28));
    parts.ground.Add(kWater, Disc(c, 9.3f, y + 0.004f, 28));
  } else {
    // Two paths crossing at a monument.
    parts.ground.Add(kPavement, GroundPatch({c, 0, 1.6f, kLotHalf}, y, 0.5f));
    parts.ground.Add(kPavement, GroundPatch({c, 0, kLotHalf, 1.6f}, y + 0.002f, 0.5f));
    parts.ground.Add(kFountain, BoxMesh({2.4f, 0.6f, 2.4f}, On(c, kKerbHeight + 0.3f)));
    parts.ground.Add(kFountain, parking::Placed(FrustumY(0.6f, 0.15f, kKerbHeight + 0.6f, kKerbHeight + 7.0f, 4), On(c, 0)));
    parts.boxes.push_back({On(c, kKerbHeight + 1.5f), {2.4f, 3.0f, 2.4f}});
    for (int i = 0; i < 4; ++i) {
      const float a = 90.0f * static_cast<float>(i) + 45.0f, r = glm::radians(a);
      AddBench(c + 6.0f * Vector2(std::sin(r), std::cos(r)), kKerbHeight, a + 180.0f, parts);
    }
  }
  // Trees over the lawn, clear of the pond, the paths and the pickup spots.
  int placed = 0;
  for (int i = 0; placed < 14 && i < 80; ++i) {
    const Vector2 p = c + Vector2(Hash01(i + 31 * bx, 1) * 2 - 1, Hash01(i + 31 * bx, 2) * 2 - 1) * (kLotHalf - 2.5f);
    const Vector2 d = p - c;
    if (pondBlock ? glm::length(d) < 14.0f : (std::abs(d.x) < 4.0f || std::abs(d.y) < 4.0f)) continue;
    if (glm::length(d - Vector2(0, 15)) < 5.0f || glm::length(d - Vector2(-10, 8)) < 5.0f ||
        glm::length(d - Vector2(12, -12)) < 5.0f) {
      continue;
    }
    AddTree(p, kKerbHeight, 1.0f + 0.3f * Hash01(i, 3), i, parts);
    ++placed;
  }
  if (pondBlock) {
    for (int i = 0; i < 4; ++i) {
      const float a = 90.0f * static_cast<float>(i), r = glm::radians(a);
      AddBench(c + 11.5f * Vector2(std::sin(r), std::cos(r)), kKerbHeight, a, parts);
    }
  }
}

void AddCarPark(int bx, int bz, AreaParts& parts) {
  const Vector2 c = BlockCenter(bx, bz);
  const float floor = kKerbHeight, top = kDeckHeight, under = kDeckHeight - kDeckThickness;
  // The deck over the south part of the block: x from -24 to 23, z from -24 to 2.
  const Vector2 deckMin = c + Vector2(-24, -24), deckMax = c + Vector2(23, 2);
  const Vector2 deckMid = 0.5f * (deckMin + deckMax), deckSize = deckMax - deckMin;
  parts.ground.Add(kDeck, BoxMesh({deckSize.x, kDeckThickness, deckSize.y}, On(deckMid, under + 0.5f * kDeckThickness)));
  parts.boxes.push_back({On(deckMid, top - 0.5f), {deckSize.x, 1.0f, deckSize.y}});
  for (float x : {-18.0f, -6.0f, 6.0f, 18.0f}) {
    for (float z : {-18.0f, -6.0f}) {
      parts.ground.Add(kDeck, BoxMesh({0.7f, under - floor, 0.7f}, On(c + Vector2(x, z), floor + 0.5f * (under - floor))));
      parts.boxes.push_back({On(c + Vector2(x, z), floor + 0.5f * (under - floor)), {0.7f, under - floor, 0.7f}});
    }
  }
  // Parapets round the roof, open where the ramp arrives (x from 16 to 23 on the north edge).
  const float wallH = 0.9f, wallT = 0.3f;
  struct Wall {
    Vector2 mid, size;
  };
  const Wall walls[] = {
      {{deckMid.x, deckMin.y + 0.5f * wallT}, {deckSize.x, wallT}},
      {{deckMin.x + 0.5f * wallT, deckMid.y}, {wallT, deckSize.y}},
      {{deckMax.x - 0.5f * wallT, deckMid.y}, {wallT, deckSize.y}},
      {{0.5f * (deckMin.x + c.x + 16.0f), deckMax.y - 0.5f * wallT}, {c.x + 16.0f - deckMin.x, wallT}},
  };
  for (const Wall& w : walls) {
    parts.ground.Add(kStripes, BoxMesh({w.size.x, wallH, w.size.y}, On(w.mid, top + 0.5f * wallH)));
    parts.boxes.push_back({On(w.mid, top + 0.5f * wallH), {w.size.x, wallH, w.size.y}});
  }
  // The ramp up the east side, from the block's north edge (z 22) to the deck (z 2), with low
  // walls along both sides.
  const Vector2 foot = c + Vector2(19.5f, 22.0f);
  AddRamp(foot, 180.0f, 7.0f, 20.0f, floor, top, kDeck, parts);
  for (float side : {-3.8f, 3.8f}) {
    const Vector2 edge = foot + Vector2(side, 0);
    parts.ground.Add(kStripes, Wedge(edge, 180.0f, 0.3f, 20.0f, floor + wallH, top + wallH, floor));
    const auto corners = WedgeCorners(edge, 180.0f, 0.3f, 20.0f, floor + wallH, top + wallH, floor);
    parts.solids.emplace_back(corners.begin(), corners.end());
  }
  // Bays painted on the roof, under the deck and on the open lot.
  for (int i = 0; i < 8; ++i) {
    const float x = -22.0f + 2.6f * static_cast<float>(i);
    for (float z0 : {-23.5f, -5.5f}) {
      const float z1 = z0 < -10 ? z0 + 5.0f : z0 - 5.0f;
      parts.paint.Add(kWhite, Stripe(c + Vector2(x, z0), c + Vector2(x, z1), 0.12f, top + 0.01f));
      parts.paint.Add(kWhite, Stripe(c + Vector2(x, z0), c + Vector2(x, z1), 0.12f, floor + 0.01f));
    }
    parts.paint.Add(kWhite, Stripe(c + Vector2(x, 23.5f), c + Vector2(x, 18.5f), 0.12f, floor + 0.01f));
  }
  // The deck's underside lamps.
  for (float x : {-12.0f, 0.0f, 12.0f}) {
    parts.furniture.Add(kGlow, BoxMesh({1.2f, 0.05f, 0.2f}, On(c + Vector2(x, -12.0f), under - 0.03f)));
  }
}

void AddPlaza(int bx, int bz, AreaParts& parts) {
  const Vector2 c = BlockCenter(bx, bz);
  const float y = kKerbHeight;
  // The fountain: a round basin with water and a spout.
  parts.ground.Add(kFountain, parking::Placed(FrustumY(4.2f, 4.2f, y, y + 0.6f, 20), On(c, 0)));
  parts.ground.Add(kWater, Disc(c, 3.8f, y + 0.62f, 20));
  parts.ground.Add(kFountain, parking::Placed(FrustumY(0.5f, 0.3f, y + 0.6f, y + 2.4f, 8), On(c, 0)));
  parts.boxes.push_back({On(c, y + 0.6f), {8.0f, 1.2f, 8.0f}});
  // Kicker ramps: two facing each other across the square and a big one to the north.
  AddRamp(c + Vector2(-16, -12), 90.0f, 5.0f, 7.0f, y, y + 1.4f, kStripes, parts);
  AddRamp(c + Vector2(16, 10), -90.0f, 5.0f, 7.0f, y, y + 1.4f, kStripes, parts);
  AddRamp(c + Vector2(-6, 20), 180.0f, 6.0f, 10.0f, y, y + 2.0f, kStripes, parts);
  for (int i = 0; i < 4; ++i) {
    const float s = i < 2 ? -1.0f : 1.0f, t = i % 2 == 0 ? -1.0f : 1.0f;
    AddTree(c + Vector2(s * 20.0f, t * 20.0f), y, 1.1f, i, parts);
    AddBench(c + Vector2(s * 7.0f, t * 7.0f), y, s * t > 0 ? 45.0f : -45.0f, parts);
  }
}

}  // namespace content::city
