#pragma once

#include <string_view>
#include <vector>

#include "content/car/car_meshes.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"

namespace content::car {

// Part templates for the garage's pools and the level car, by the design names of the garage
// catalogue. Each builds a fresh object under the parent, with its origin where the matching
// mount is (zero local position and rotation puts it in place). Painted parts take the colour
// of the car they are fitted to (see PaintedPart). Copies of one design share one mesh.
//   spoilers: none, lip (on the lid's edge), ducktail (a kicked-up tail), low_wing (a blade on
//             short stands), gt_wing (higher, with end plates), tall_wing (two black blades high
//             up, with end plates)
//   rims:     steel, five_spoke, ten_spoke, mesh, turbine, deep_dish, split_spoke, forged_y (see
//             BuildRimMesh; outer face +x, the left-hand wheels turn them half a turn about y)
//   hoods:    plain (nothing added), scoop, twin_vents (louvred, either side), power_bulge
//   exhausts: single, twin (two tips on the right), dual_sides (one each side), quad (two each side)
//   grills:   bars_black, bars_painted, mesh_black, mesh_painted (bit 1 the bar pattern, bit 0 painted)
// An unknown name gives an empty template.
engine::Prefab SpoilerPrefab(std::string_view design);
engine::Prefab RimPrefab(std::string_view design);
engine::Prefab HoodPrefab(std::string_view design);
engine::Prefab ExhaustPrefab(std::string_view design);
engine::Prefab GrillPrefab(std::string_view design);

// Every design of a kind, in the order above.
std::vector<engine::Prefab> SpoilerPrefabs();
std::vector<engine::Prefab> RimPrefabs();
std::vector<engine::Prefab> HoodPrefabs();
std::vector<engine::Prefab> ExhaustPrefabs();
std::vector<engine::Prefab> GrillPrefabs();

// One rim of the given style (clamped to the designs) under `parent`, named "rim"; the first
// kRimStyles come from `meshes` (the full-detail set, or CarMeshes::Parked() for a parked car).
engine::GameObject* BuildRim(engine::Transform* parent, int style, const CarMeshes& meshes = CarMeshes::Get());
// A rim draws its own mesh while it looks at least this share of the view's height tall (the
// garage's views), and a simplified cut of it below.
inline constexpr float kRimFullDetailFrom = 0.1f;

}  // namespace content::car
