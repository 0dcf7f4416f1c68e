#include "game/menu/behaviours/mesh_combiner.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/scene/mesh_combiner.h"
#include "engine/render/scene/mesh_renderer.h"

namespace game {

void MeshCombiner::Start() {
  engine::GameObject& root = *gameObject();
  std::vector<engine::MeshRenderer*> sources;
  for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>()) {
    if (renderer->enabled() && renderer->mesh) sources.push_back(renderer);
  }
  if (sources.empty()) return;
  engine::CombinedMesh combined = engine::CombineMeshes(engine::DrawnInstances(root), root.name + " combined");
  if (!combined.mesh) return;

  for (engine::MeshRenderer* renderer : sources) {
    if (renderer->gameObject() != &root) renderer->gameObject()->SetActive(false);
  }
  auto* own = root.GetComponent<engine::MeshRenderer>();
  if (!own) own = root.AddComponent<engine::MeshRenderer>();
  own->mesh = std::move(combined.mesh);
  own->sharedMaterials = std::move(combined.materials);
  own->setEnabled(true);
  combinedCount_ = static_cast<int>(sources.size());
}

}  // namespace game
