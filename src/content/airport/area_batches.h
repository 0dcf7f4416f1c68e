#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/car/mesh_builder.h"
#include "content/parking/parking_materials.h"
#include "engine/core/game_object.h"

namespace content::airport {

using parking::MaterialPtr;

// Static scenery of a large map merged per area: every piece added goes into the square cell of
// the ground (`cellSize` metres) that holds its middle, and each cell becomes one renderer with
// one part per material. A cell the camera does not look at is left out by its bounds, and one
// farther than `drawDistance` (0: never) is not drawn at all, so a frame pays only for the
// scenery around the car and ahead of it.
class AreaBatches {
 public:
  AreaBatches(std::string name, std::vector<MaterialPtr> materials, float cellSize, float drawDistance = 0.0f);

  // Adds `piece` (in world space) to material slot `slot`.
  void Add(int slot, const engine::MeshData& piece);
  // One child of `parent` per cell holding anything, at the origin; returns the group's object.
  engine::GameObject* Build(engine::Transform* parent) const;

  int cellCount() const { return static_cast<int>(cells_.size()); }

 private:
  using Cell = std::pair<int, int>;
  std::string name_;
  std::vector<MaterialPtr> materials_;
  float cellSize_;
  float drawDistance_;
  std::map<Cell, car::MeshBuilder> cells_;
};

}  // namespace content::airport
