#include "content/city/city_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace content::city {
namespace {

// A repeatable value in 0..1 for one block, item and purpose.
float Hash01(int bx, int bz, int item, int salt) {
  std::uint32_t h = static_cast<std::uint32_t>(bx) * 73856093u ^ static_cast<std::uint32_t>(bz) * 19349663u ^
                    static_cast<std::uint32_t>(item) * 83492791u ^ static_cast<std::uint32_t>(salt) * 2654435761u;
  h = (h ^ (h >> 15)) * 2246822519u;
  h = (h ^ (h >> 13)) * 3266489917u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

float Between(float lo, float hi, float t) { return lo + (hi - lo) * t; }

float Floors(int floors) { return kFloorHeight * static_cast<float>(floors); }

int FloorsBetween(int lo, int hi, float t) {
  return std::min(hi, lo + static_cast<int>(t * static_cast<float>(hi - lo + 1)));
}

bool Is(const int (&block)[2], int bx, int bz) { return block[0] == bx && block[1] == bz; }

// How far a block lies from the middle of the city, in rings: 0 for the four middle blocks.
int Ring(int bx, int bz) {
  auto off = [](int b) { return std::abs(2 * b - (kBlocks - 1)) / 2; };
  return std::max(off(bx), off(bz));
}

// Four buildings on the block's quarters. `lo`..`hi` floors; towers get a narrower tier.
void Quarters(int bx, int bz, int lo, int hi, bool towers, std::vector<Building>& out) {
  const Vector2 c = BlockCenter(bx, bz);
  const float quarter = 0.5f * kLotHalf;
  int i = 0;
  for (float sx : {-1.0f, 1.0f}) {
    for (float sz : {-1.0f, 1.0f}) {
      Building b;
      // Up to 20 m on a 24 m quarter: alleys of at least 4 m run between them.
      b.width = Between(15.0f, 20.0f, Hash01(bx, bz, i, 1));
      b.depth = Between(15.0f, 20.0f, Hash01(bx, bz, i, 2));
      // Pushed out towards the streets, as city buildings stand on the pavement's edge.
      b.center = c + Vector2(sx * (2 * quarter - 0.5f * b.width), sz * (2 * quarter - 0.5f * b.depth));
      b.height = Floors(FloorsBetween(lo, hi, Hash01(bx, bz, i, 3)));
      b.colour = static_cast<int>(Hash01(bx, bz, i, 4) * kFacadeColours) % kFacadeColours;
      b.facade = towers || Hash01(bx, bz, i, 5) < 0.55f ? Facade::Office : Facade::Flats;
      if (towers && Hash01(bx, bz, i, 6) < 0.6f) b.tierHeight = Floors(FloorsBetween(3, 8, Hash01(bx, bz, i, 7)));
      out.push_back(b);
      ++i;
    }
  }
}

// Two long blocks of flats facing each other across a yard, along x or along z.
void Slabs(int bx, int bz, std::vector<Building>& out) {
  const Vector2 c = BlockCenter(bx, bz);
  const bool alongX = Hash01(bx, bz, 0, 8) < 0.5f;
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1.0f : 1.0f;
    Building b;
    const float length = Between(36.0f, 2 * kLotHalf - 2.0f, Hash01(bx, bz, i, 9)), thick = 13.0f;
    const float offset = kLotHalf - 0.5f * thick;
    b.width = alongX ? length : thick;
    b.depth = alongX ? thick : length;
    b.center = c + (alongX ? Vector2(0, side * offset) : Vector2(side * offset, 0));
    b.height = Floors(FloorsBetween(4, 7, Hash01(bx, bz, i, 10)));
    b.colour = static_cast<int>(Hash01(bx, bz, i, 11) * kFacadeColours) % kFacadeColours;
    b.facade = Facade::Flats;
    out.push_back(b);
  }
}

// Nine houses in gardens, a driveway's width apart.
void Houses(int bx, int bz, std::vector<Building>& out) {
  const Vector2 c = BlockCenter(bx, bz);
  const float cell = 2 * kLotHalf / 3;
  int i = 0;
  for (int gx = -1; gx <= 1; ++gx) {
    for (int gz = -1; gz <= 1; ++gz, ++i) {
      if (gx == 0 && gz == 0) continue;  // the middle is a shared green
      Building b;
      b.width = Between(8.0f, 10.0f, Hash01(bx, bz, i, 12));
      b.depth = Between(7.0f, 9.0f, Hash01(bx, bz, i, 13));
      b.center = c + Vector2(cell * static_cast<float>(gx), cell * static_cast<float>(gz)) +
                 Vector2(1.5f * static_cast<float>(gx), 1.5f * static_cast<float>(gz));
      b.height = Floors(Hash01(bx, bz, i, 14) < 0.5f ? 1 : 2);
      b.colour = static_cast<int>(Hash01(bx, bz, i, 15) * kFacadeColours) % kFacadeColours;
      b.facade = Facade::Flats;
      b.pitchedRoof = true;
      out.push_back(b);
    }
  }
}

}  // namespace

BlockKind KindOf(int bx, int bz) {
  if (Is(kCarParkBlock, bx, bz)) return BlockKind::CarPark;
  if (Is(kPlazaBlock, bx, bz)) return BlockKind::Plaza;
  for (const auto& park : kParkBlocks) {
    if (Is(park, bx, bz)) return BlockKind::Park;
  }
  switch (Ring(bx, bz)) {
    case 0:
    case 1:
      return BlockKind::Towers;
    case 2:
      return BlockKind::Offices;
    case 3:
      return Hash01(bx, bz, 0, 16) < 0.5f ? BlockKind::Apartments : BlockKind::Offices;
    default:
      return Hash01(bx, bz, 0, 17) < 0.7f ? BlockKind::Houses : BlockKind::Apartments;
  }
}

std::vector<Building> BlockBuildings(int bx, int bz) {
  std::vector<Building> out;
  switch (KindOf(bx, bz)) {
    case BlockKind::Towers:
      Quarters(bx, bz, 9, 24, true, out);
      break;
    case BlockKind::Offices:
      Quarters(bx, bz, 3, 9, false, out);
      break;
    case BlockKind::Apartments:
      Slabs(bx, bz, out);
      break;
    case BlockKind::Houses:
      Houses(bx, bz, out);
      break;
    case BlockKind::Park:
    case BlockKind::CarPark:
    case BlockKind::Plaza:
      break;
  }
  return out;
}

std::vector<Vector3> MoneySpots() {
  const Vector2 deck = BlockCenter(kCarParkBlock[0], kCarParkBlock[1]);
  const Vector2 plaza = BlockCenter(kPlazaBlock[0], kPlazaBlock[1]);
  const Vector2 pond = BlockCenter(kParkBlocks[0][0], kParkBlocks[0][1]);
  const Vector2 lawn = BlockCenter(kParkBlocks[1][0], kParkBlocks[1][1]);
  const Vector2 alley = BlockCenter(4, 4);  // the crossing of the alleys between four towers
  const float kerb = kKerbHeight, roof = kDeckHeight;
  auto at = [](const Vector2& p, float y) { return Vector3(p.x, y, p.y); };
  auto junction = [](int i, int j) { return Vector3(StreetLine(i), 0.0f, StreetLine(j)); };
  return {
      at(deck + Vector2(-6, -12), roof),    // on the car park's roof
      at(plaza + Vector2(4, -12), kerb),    // beyond the plaza's kicker ramps
      at(pond + Vector2(0, 15), kerb),      // by the park's pond
      junction(5, 5),                       // the middle of the city
      at(alley, kerb),                      // between the downtown towers
      junction(kStreetLines - 1, kStreetLines - 1),  // the ring road's corners
      at(deck + Vector2(10, -14), kerb),    // under the car park's deck
      junction(2, 3),
      at(lawn + Vector2(-10, 8), kerb),     // on the park's lawn
      junction(0, 0),
      at(deck + Vector2(19.5f, 12), 0.5f * (kerb + roof)),  // half way up the ramp
      junction(7, 6),
      at(plaza + Vector2(-12, 12), kerb),   // the plaza's far corner
      junction(kStreetLines - 1, 0),
      junction(4, 7),
      at(BlockCenter(6, 5), kerb),          // a courtyard of the tower block east of the park
      junction(0, kStreetLines - 1),
      junction(8, 2),
      at(deck + Vector2(-14, 16), kerb),    // the car park's open lot
      junction(3, 8),
      // Spares past the twentieth: never drawn.
      junction(6, 3),
      junction(1, 5),
      junction(9, 8),
      at(lawn + Vector2(12, -12), kerb),
  };
}

}  // namespace content::city
