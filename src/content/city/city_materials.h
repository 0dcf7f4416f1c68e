#pragma once

#include <array>
#include <memory>

#include "content/city/city_plan.h"
#include "content/parking/parking_materials.h"

namespace content::city {

using parking::MaterialPtr;

// The city's own materials, made once; the ground, paint, trees, lamps and sky are the parking
// lot's (parking::ParkingMaterials).
struct CityMaterials {
  // Walls with their windows, by facade and colour: the texture repeats once per window bay
  // (kBayWidth) and floor (kFloorHeight), so walls are given UVs in bays and floors.
  std::array<std::array<MaterialPtr, kFacadeColours>, 2> facades;
  MaterialPtr flatRoof, roofTiles, water, deck, stripes, fountainStone;

  const MaterialPtr& Facade(Facade kind, int colour) const {
    return facades[kind == Facade::Office ? 0 : 1][static_cast<std::size_t>(colour)];
  }
  static const CityMaterials& Get();
};

}  // namespace content::city
