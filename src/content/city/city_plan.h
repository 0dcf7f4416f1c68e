#pragma once

#include <vector>

#include "engine/core/math.h"

// The plan of the city map, seen from above: a square grid of streets, the kind of each block
// between them and the buildings standing on it. Pure data, so that the geometry, the colliders
// and the tests read one plan. A point on the ground is an engine::Vector2 holding world (x, z).
namespace content::city {

using engine::Vector2;
using engine::Vector3;

// Street centre lines run along x and along z every kPitch metres, from -kGridHalf to kGridHalf.
inline constexpr float kPitch = 70.0f;
inline constexpr int kStreetLines = 11;
inline constexpr float kGridHalf = 0.5f * kPitch * (kStreetLines - 1);
// A street: two lanes each way between kerbs; pavements beyond.
inline constexpr float kRoadHalfWidth = 7.0f;
inline constexpr float kLaneWidth = 3.5f;
inline constexpr float kPavementWidth = 4.0f;
inline constexpr float kKerbHeight = 0.15f;
// Blocks between the streets: kBlocks by kBlocks, each a raised square (pavement and lots) of
// half size kBlockHalf; the lots inside the pavement have half size kLotHalf.
inline constexpr int kBlocks = kStreetLines - 1;
inline constexpr float kBlockHalf = 0.5f * kPitch - kRoadHalfWidth;
inline constexpr float kLotHalf = kBlockHalf - kPavementWidth;
// Beyond the outermost streets a planted verge runs out to the boundary wall.
inline constexpr float kWallLine = kGridHalf + kRoadHalfWidth + 15.0f;
inline constexpr float kWallHeight = 3.0f;
// One floor of every building, and one window bay along its walls: the facade textures repeat
// once per bay and floor.
inline constexpr float kFloorHeight = 3.2f;
inline constexpr float kBayWidth = 3.0f;

// The street line i (0 .. kStreetLines - 1).
constexpr float StreetLine(int i) { return -kGridHalf + kPitch * static_cast<float>(i); }
// The middle of block (bx, bz), each 0 .. kBlocks - 1.
inline Vector2 BlockCenter(int bx, int bz) {
  return {StreetLine(bx) + 0.5f * kPitch, StreetLine(bz) + 0.5f * kPitch};
}

enum class BlockKind {
  Towers,      // downtown: high-rise offices
  Offices,     // mid-rise offices and flats
  Apartments,  // long blocks of flats around a yard
  Houses,      // small houses with pitched roofs in gardens
  Park,        // lawns, paths, a pond, trees
  CarPark,     // a parking deck on pillars with a ramp up to its roof
  Plaza,       // a paved square with kicker ramps and a fountain
};

BlockKind KindOf(int bx, int bz);
// Where the special blocks are.
inline constexpr int kCarParkBlock[2] = {1, 8};
inline constexpr int kPlazaBlock[2] = {6, 2};
inline constexpr int kParkBlocks[2][2] = {{4, 5}, {5, 5}};

// The walls' colour and window pattern of a building.
enum class Facade { Office, Flats };

struct Building {
  Vector2 center;
  float width = 10.0f;   // along x
  float depth = 10.0f;   // along z
  float height = 10.0f;  // a whole number of floors
  int colour = 0;        // 0 .. kFacadeColours - 1
  Facade facade = Facade::Office;
  bool pitchedRoof = false;
  // A narrower upper tier on top (towers): its height, 0 for none.
  float tierHeight = 0.0f;
};
inline constexpr int kFacadeColours = 4;

// The buildings of a block (none on the park, car park and plaza), repeatable.
std::vector<Building> BlockBuildings(int bx, int bz);

// The car park's deck: its roof at kDeckHeight over the block's south part, reached by a ramp
// along its east side from the block's north edge.
inline constexpr float kDeckHeight = 3.0f;
inline constexpr float kDeckThickness = 0.35f;

// Places worth driving to where a money pickup may stand (the car park's roof, the park's pond,
// the plaza's ramps, the downtown junctions, the ring road's corners ...), at the height of the
// surface there. At least 20, the ones a visit draws from first.
std::vector<Vector3> MoneySpots();

// The fixed start of the city map: on the street z = 210, between the junctions at x = -210 and
// x = -140, facing -x.
inline constexpr Vector3 kStartPosition{-184.0f, 0.0f, 210.0f};
inline constexpr float kStartHeading = -90.0f;

}  // namespace content::city
