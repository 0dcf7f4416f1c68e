#pragma once

#include <array>
#include <vector>

#include "content/car/mesh_builder.h"
#include "content/city/city_plan.h"

namespace content::city {

// What one area of the city draws, sorted by how it is drawn, and what stops the car there.
// The builders of the blocks, streets and landmarks fill it; the world turns it into objects.
struct AreaParts {
  // Always drawn. Ground: asphalt, pavement, kerb, grass, water, deck concrete, yellow
  // stripes, fountain stone. Paint: white, yellow. Walls: the facades, office colours then
  // flats colours. Roofs: flat, tiled.
  car::MeshBuilder ground{8};
  car::MeshBuilder paint{2};
  car::MeshBuilder walls{2 * kFacadeColours};
  car::MeshBuilder roofs{2};
  // Drawn near the camera only: full trees (trunk, leaves, light leaves, hedge), lamps and
  // benches (metal, glow, wood).
  car::MeshBuilder trees{4};
  car::MeshBuilder furniture{3};
  // Drawn in the middle distance instead of the full trees: a crown of a few faces each.
  car::MeshBuilder farTrees{1};

  // Static obstacles: boxes turned about up, and convex solids (ramps).
  struct Box {
    Vector3 center;
    Vector3 size;
    float heading = 0.0f;
  };
  std::vector<Box> boxes;
  std::vector<std::vector<Vector3>> solids;
};

enum GroundSlot { kAsphalt, kPavement, kKerb, kGrass, kWater, kDeck, kStripes, kFountain };
enum PaintSlot { kWhite, kYellow };
enum FurnitureSlot { kMetal, kGlow, kWood };

// The street and its junction at the south-west corner of block (bx, bz), and the pavement,
// buildings and dressing of the block itself.
void AddStreets(int bx, int bz, AreaParts& parts);
void AddBlock(int bx, int bz, AreaParts& parts);
// The planted verge and the boundary wall beyond the outer streets, where block (bx, bz) lies on
// the map's edge (nothing elsewhere).
void AddVerge(int bx, int bz, AreaParts& parts);
// The landmarks' own contents (called by AddBlock for their blocks).
void AddPark(int bx, int bz, AreaParts& parts);
void AddCarPark(int bx, int bz, AreaParts& parts);
void AddPlaza(int bx, int bz, AreaParts& parts);
// A tree (near and far versions) and a street lamp, standing at `at`, and their colliders.
void AddTree(const Vector2& at, float ground, float scale, int variant, AreaParts& parts);
void AddLamp(const Vector2& at, float ground, float heading, AreaParts& parts);
void AddBench(const Vector2& at, float ground, float heading, AreaParts& parts);

}  // namespace content::city
