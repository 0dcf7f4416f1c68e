#include "content/car/car_detail_levels.h"

#include <cmath>
#include <map>
#include <utility>

#include "engine/render/scene/mesh_simplifier.h"

namespace content::car {

MeshPtr SimplifiedCut(const MeshPtr& mesh, float maxError) {
  struct Made {
    MeshPtr source;  // held, so that its address names it for as long as the entry lives
    MeshPtr cut;
  };
  // Keyed by the source and the error in tenths of a millimetre.
  static std::map<std::pair<const engine::Mesh*, long>, Made> made;
  if (!mesh) return nullptr;
  const std::pair<const engine::Mesh*, long> key{mesh.get(), std::lround(maxError * 1.0e4f)};
  auto found = made.find(key);
  if (found != made.end()) return found->second.cut;
  MeshPtr cut = engine::SimplifiedMesh(*mesh, {.keepShare = 0.0f, .maxError = maxError}, mesh->name + "Lod");
  made.emplace(key, Made{mesh, cut});
  return cut;
}

}  // namespace content::car
