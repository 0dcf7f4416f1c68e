#pragma once

#include <vector>

#include "content/car/car_meshes.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"

namespace content::car {

// Part templates for the garage's pools and the level car. Each builds a fresh object under the
// parent, with its origin where the matching mount is (zero local position and rotation puts it
// in place). Painted parts take the colour of the car they are fitted to (see PaintedPart).
//   spoilers: 0 none, 1 lip on the boot lid's edge, 2 wing on two stands
//   rims:     0 steel wheel with hub cap, 1 five spokes, 2 ten thin spokes (outer face +x; the
//             left-hand wheels turn them half a turn about y)
//   hoods:    0 plain (nothing added), 1 scoop on the bonnet
//   exhausts: 0 single pipe, 1 twin pipes
//   grills:   0..3 as the garage's grill variants: bit 1 the bar pattern, bit 0 painted
std::vector<engine::Prefab> SpoilerPrefabs();
std::vector<engine::Prefab> RimPrefabs();
std::vector<engine::Prefab> HoodPrefabs();
std::vector<engine::Prefab> ExhaustPrefabs();
std::vector<engine::Prefab> GrillPrefabs();

// One rim of the given style (clamped to the known ones) under `parent`, named "rim", from
// `meshes` (the full-detail set, or CarMeshes::Parked() for a parked car).
engine::GameObject* BuildRim(engine::Transform* parent, int style, const CarMeshes& meshes = CarMeshes::Get());

}  // namespace content::car
