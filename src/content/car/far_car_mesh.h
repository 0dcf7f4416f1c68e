#pragma once

#include <memory>

#include "engine/render/scene/mesh.h"

namespace content::car {

// Material slots of the far car's mesh (submesh i is drawn with slot i).
enum class FarSlot {
  Paint,
  Window,
  Body,
  Under,
  Interior,
  HeadlightLens,
  TailLens,
  IndicatorLens,
  ReverseLens,
  Tyre,
  Rim,
  Plate,
};
inline constexpr int kFarSlots = 12;

// The compact saloon as a car seen from afar: the same body lines, paint, glass, lamps, plates,
// bumpers and wheels in one closed mesh of about four thousand triangles (the parked car has
// thirty thousand), with a dark cabin behind the glass in place of the seats and dashboard. Shut
// lines, handles, mirrors, wipers and the grille are left out: they are a pixel or less wide when
// the whole car is a hundred pixels long. Built once, on first use, in the car's space; closed
// doors and lid, steel wheels; no shadow (the car draws its own).
std::shared_ptr<engine::Mesh> FarCarMesh();

}  // namespace content::car
