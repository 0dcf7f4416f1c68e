#pragma once

#include <memory>

#include "engine/render/scene/material.h"

namespace content::parking {

using MaterialPtr = std::shared_ptr<engine::Material>;

// The materials of the parking lot and its surroundings, made once and shared by every level.
// All are of the "lit" program except the sky, which is "unlit".
struct ParkingMaterials {
  // Ground.
  MaterialPtr asphalt, grass, pavement, kerbStone;
  // Road paint, the target bay's outline, its see-through fill and its arrow.
  MaterialPtr paintWhite, paintYellow, targetOutline, targetFill, targetArrow;
  // Obstacles.
  MaterialPtr concrete, hazardYellow, hazardBlack, coneOrange, reflectiveWhite, rubber, barrierRed;
  // Scenery.
  MaterialPtr trunk, leaves, leavesLight, hedge, metal, lampGlow, wallCream, wallGrey, wallBrick, glass, roof,
      awning;
  MaterialPtr sky;

  static const ParkingMaterials& Get();
};

}  // namespace content::parking
