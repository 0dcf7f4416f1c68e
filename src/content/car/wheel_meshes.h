#pragma once

#include <memory>

#include "content/car/car_detail.h"
#include "engine/render/scene/mesh.h"

namespace content::car {

// Wheel geometry about the axle (the x axis), centred on the wheel's middle.

// Tyre: submesh 0 the rubber, 1 a dark disc across its middle that closes the view through
// the rim. Symmetric, so one tyre serves both sides.
std::shared_ptr<engine::Mesh> BuildTyreMesh(const CarDetail& detail = kFullDetail);

// Rim patterns: 0 steel wheel with a hub cap, 1 five spokes, 2 ten thin spokes, 3 cross-laced
// mesh, 4 turbine blades behind a chrome face, 5 deep dish with four spokes, 6 five split spokes,
// 7 five forged Y spokes. The outer face looks along +x (a right-hand wheel); left-hand wheels
// turn it half a turn about y. Submeshes: 0 the rim's metal, 1 chrome, 2 dark recesses.
// kRimStyles of them are part of every car's mesh set (CarMeshes::rims); the rest are made when
// first fitted.
inline constexpr int kRimStyles = 3;
inline constexpr int kRimDesigns = 8;
std::shared_ptr<engine::Mesh> BuildRimMesh(int style, const CarDetail& detail = kFullDetail);

}  // namespace content::car
