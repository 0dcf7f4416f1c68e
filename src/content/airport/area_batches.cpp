/*
 * Sorts mesh pieces into square ground cells and turns each cell into one drawn object. Add picks
 * the cell and merges the piece at once, so Build shows only what was added before it.
 */
#include "content/airport/area_batches.h"

#include <cmath>

#include "content/parking/parking_meshes.h"
#include "engine/render/scene/mesh_renderer.h"

namespace content::airport {

AreaBatches::AreaBatches(std::string name, std::vector<MaterialPtr> materials, float cellSize, float drawDistance)
    : name_(std::move(name)), materials_(std::move(materials)), cellSize_(cellSize), drawDistance_(drawDistance) {}

void AreaBatches::Add(int slot, const engine::MeshData& piece) {
  if (piece.positions.empty()) return;
  engine::Vector3 low = piece.positions.front(), high = low;
  for (const engine::Vector3& p : piece.positions) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  const engine::Vector3 middle = 0.5f * (low + high);
  // Flooring keeps cells even across zero: with 120 m cells a middle at x -30 falls in cell -1,
  // where a plain cast would give 0 and make the middle cell twice as wide.
  const Cell cell{static_cast<int>(std::floor(middle.x / cellSize_)), static_cast<int>(std::floor(middle.z / cellSize_))};
  // The cell's builder is made on its first piece, with one slot per material.
  auto it = cells_.try_emplace(cell, static_cast<int>(materials_.size())).first;
  it->second.Add(slot, piece);
}

engine::GameObject* AreaBatches::Build(engine::Transform* parent) const {
  engine::GameObject* group = engine::GameObject::Create(name_, parent);
  for (const auto& [cell, parts] : cells_) {
    const std::string name = name_ + " " + std::to_string(cell.first) + "," + std::to_string(cell.second);
    engine::GameObject* area = parking::DrawnChild(group->transform(), name, parts, materials_);
    area->GetComponent<engine::MeshRenderer>()->drawDistance = drawDistance_;
  }
  return group;
}

}  // namespace content::airport
