#include "engine/render/scene/mesh_combiner.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/scene/mesh_renderer.h"

namespace engine {
namespace {

// The material that draws submesh `index` of an instance, as MeshRenderer::MaterialFor picks it.
const std::shared_ptr<Material>& MaterialOf(const MeshInstance& instance, int index) {
  static const std::shared_ptr<Material> kNone;
  const auto& m = instance.materials;
  if (m.size() == 1) return m.front();
  if (index < 0 || index >= static_cast<int>(m.size())) return kNone;
  return m[static_cast<std::size_t>(index)];
}

// One submesh of one instance that is drawn.
struct Piece {
  const MeshInstance* instance;
  SubMesh range;
};

// The drawn pieces grouped by material, groups in draw order (render queue, then first use).
struct Groups {
  std::vector<std::shared_ptr<Material>> materials;
  std::vector<std::vector<Piece>> pieces;
};

Groups GroupByMaterial(std::span<const MeshInstance> instances) {
  Groups groups;
  for (const MeshInstance& instance : instances) {
    if (!instance.mesh) continue;
    for (int i = 0; i < instance.mesh->subMeshCount(); ++i) {
      const std::shared_ptr<Material>& material = MaterialOf(instance, i);
      SubMesh range = instance.mesh->GetSubMesh(i);
      if (!material || range.indexCount < 3) continue;
      auto at = std::find(groups.materials.begin(), groups.materials.end(), material);
      if (at == groups.materials.end()) {
        groups.materials.push_back(material);
        groups.pieces.emplace_back();
        at = groups.materials.end() - 1;
      }
      groups.pieces[static_cast<std::size_t>(at - groups.materials.begin())].push_back({&instance, range});
    }
  }
  std::vector<std::size_t> order(groups.materials.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return groups.materials[a]->renderQueue < groups.materials[b]->renderQueue;
  });
  Groups sorted;
  for (std::size_t i : order) {
    sorted.materials.push_back(std::move(groups.materials[i]));
    sorted.pieces.push_back(std::move(groups.pieces[i]));
  }
  return sorted;
}

// Which optional vertex lists the merged mesh carries: those that any drawn instance has.
struct Attributes {
  bool normals = false, uvs = false, colors = false;
};

Attributes AttributesOf(const Groups& groups) {
  Attributes a;
  for (const auto& group : groups.pieces) {
    for (const Piece& piece : group) {
      const MeshData& data = piece.instance->mesh->data();
      a.normals |= !data.normals.empty();
      a.uvs |= !data.uvs.empty();
      a.colors |= !data.colors.empty();
    }
  }
  return a;
}

// Appends the triangles of `piece` to `out`, carried by its instance's transform. Vertices are
// copied once per piece, only those the piece's indices use.
void AppendPiece(MeshData& out, const Piece& piece, const Attributes& attributes) {
  const MeshData& data = piece.instance->mesh->data();
  const MeshTransform transform(piece.instance->transform);
  std::vector<std::uint32_t> remap(data.positions.size(), UINT32_MAX);
  auto vertex = [&](std::uint32_t source) {
    std::uint32_t& target = remap[source];
    if (target != UINT32_MAX) return target;
    target = static_cast<std::uint32_t>(out.positions.size());
    out.positions.push_back(transform.Position(data.positions[source]));
    if (attributes.normals) out.normals.push_back(transform.Normal(data.Normal(source)));
    if (attributes.uvs) out.uvs.push_back(data.Uv(source));
    if (attributes.colors) out.colors.push_back(data.Color(source));
    return target;
  };
  const std::uint32_t end = piece.range.firstIndex + piece.range.indexCount / 3 * 3;
  for (std::uint32_t i = piece.range.firstIndex; i < end; i += 3) {
    std::uint32_t a = data.indices[i], b = data.indices[i + 1], c = data.indices[i + 2];
    if (a >= data.positions.size() || b >= data.positions.size() || c >= data.positions.size()) continue;
    transform.KeepWinding(b, c);
    out.indices.push_back(vertex(a));
    out.indices.push_back(vertex(b));
    out.indices.push_back(vertex(c));
  }
}

void Collect(const GameObject& object, const Matrix4& rootFromWorld, std::vector<MeshInstance>& out) {
  if (!object.activeInHierarchy()) return;
  for (MeshRenderer* renderer : object.GetComponents<MeshRenderer>()) {
    if (!renderer->enabled() || !renderer->mesh) continue;
    out.push_back({renderer->mesh, renderer->sharedMaterials, rootFromWorld * object.transform()->localToWorldMatrix()});
  }
  for (const auto& child : object.children()) Collect(*child, rootFromWorld, out);
}

}  // namespace

CombinedMesh CombineMeshes(std::span<const MeshInstance> instances, std::string name) {
  Groups groups = GroupByMaterial(instances);
  if (groups.materials.empty()) return {};
  const Attributes attributes = AttributesOf(groups);
  MeshData merged;
  std::vector<SubMesh> subMeshes;
  for (const auto& group : groups.pieces) {
    const auto first = static_cast<std::uint32_t>(merged.indices.size());
    for (const Piece& piece : group) AppendPiece(merged, piece, attributes);
    subMeshes.push_back({first, static_cast<std::uint32_t>(merged.indices.size()) - first});
  }
  auto mesh = std::make_shared<Mesh>(std::move(merged), std::move(name));
  mesh->SetSubMeshes(std::move(subMeshes));
  return {std::move(mesh), std::move(groups.materials)};
}

std::vector<MeshInstance> DrawnInstances(const GameObject& root) {
  std::vector<MeshInstance> instances;
  Collect(root, root.transform()->worldToLocalMatrix(), instances);
  return instances;
}

namespace {

// Switches the subtree's drawing renderers off and draws `combined` on a new child instead.
MeshRenderer* ReplaceRenderers(GameObject& root, CombinedMesh combined, std::string name) {
  // Off before the new renderer exists, so that only the sources are switched off.
  for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
    if (renderer->enabled() && renderer->mesh) renderer->setEnabled(false);
  }
  GameObject* holder = GameObject::Create(std::move(name), root.transform());
  holder->layer = root.layer;
  auto* renderer = holder->AddComponent<MeshRenderer>();
  renderer->mesh = std::move(combined.mesh);
  renderer->sharedMaterials = std::move(combined.materials);
  return renderer;
}

}  // namespace

MeshRenderer* CombineStaticRenderers(GameObject& root, std::string name) {
  CombinedMesh combined = CombineMeshes(DrawnInstances(root), name);
  if (!combined.mesh) return nullptr;
  return ReplaceRenderers(root, std::move(combined), std::move(name));
}

bool SharedStaticBatch::Matches(const std::vector<MeshInstance>& instances) const {
  if (!mesh_ || instances.size() != source_.size()) return false;
  for (std::size_t i = 0; i < instances.size(); ++i) {
    const MeshInstance& a = instances[i];
    const MeshInstance& b = source_[i];
    if (a.mesh != b.mesh || a.transform != b.transform || a.materials.size() != b.materials.size()) return false;
  }
  // The same slots must share a material in both, so that each merged group maps to one.
  std::map<const Material*, const Material*> counterpart;
  for (std::size_t i = 0; i < instances.size(); ++i) {
    for (std::size_t k = 0; k < instances[i].materials.size(); ++k) {
      auto [it, added] = counterpart.emplace(source_[i].materials[k].get(), instances[i].materials[k].get());
      if (!added && it->second != instances[i].materials[k].get()) return false;
    }
  }
  return true;
}

MeshRenderer* SharedStaticBatch::Combine(GameObject& root, std::string name) {
  std::vector<MeshInstance> instances = DrawnInstances(root);
  if (Matches(instances)) {
    CombinedMesh reused{mesh_, {}};
    for (const MaterialSource& from : materials_) reused.materials.push_back(instances[from.instance].materials[from.slot]);
    return ReplaceRenderers(root, std::move(reused), std::move(name));
  }
  CombinedMesh combined = CombineMeshes(instances, name);
  if (!combined.mesh) return nullptr;
  materials_.clear();
  for (const std::shared_ptr<Material>& material : combined.materials) {
    MaterialSource from;
    for (std::size_t i = 0; i < instances.size(); ++i) {
      const auto& slots = instances[i].materials;
      auto at = std::find(slots.begin(), slots.end(), material);
      if (at != slots.end()) {
        from = {i, static_cast<std::size_t>(at - slots.begin())};
        break;
      }
    }
    materials_.push_back(from);
  }
  mesh_ = combined.mesh;
  source_ = std::move(instances);
  return ReplaceRenderers(root, std::move(combined), std::move(name));
}

}  // namespace engine
