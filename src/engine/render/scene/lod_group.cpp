#include "engine/render/scene/lod_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/enabled_list.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/render_quality.h"

namespace engine {

void LodGroup::SetLevels(std::vector<Level> levels) {
  Unmark();
  levels_ = std::move(levels);
}

void LodGroup::SetMeshLevels(MeshRenderer& renderer, std::vector<std::shared_ptr<Mesh>> meshes) {
  std::erase_if(meshLevels_, [&](const MeshLevels& m) { return m.renderer.get() == &renderer || !m.renderer; });
  renderer.lodMesh_ = nullptr;
  meshLevels_.push_back({Ref<MeshRenderer>(&renderer), std::move(meshes), {}});
}

void LodGroup::SetMeshLevels(MeshRenderer& renderer, std::shared_ptr<Mesh> first, std::vector<MeshMaker> later) {
  std::vector<std::shared_ptr<Mesh>> meshes(later.size() + 1);
  meshes.front() = std::move(first);
  SetMeshLevels(renderer, std::move(meshes));
  meshLevels_.back().makers = std::move(later);
}

Bounds LodGroup::WorldBounds() const {
  Bounds bounds;
  auto add = [&bounds](const MeshRenderer* renderer) {
    if (!renderer || !renderer->enabled() || !renderer->gameObject()->activeInHierarchy() || !renderer->mesh) return;
    Bounds b = renderer->bounds();
    if (b.IsEmpty()) return;
    bounds.Encapsulate(b.min);
    bounds.Encapsulate(b.max);
  };
  if (!levels_.empty()) {
    for (const Ref<MeshRenderer>& renderer : levels_.front().renderers) add(renderer.get());
  }
  for (const MeshLevels& m : meshLevels_) add(m.renderer.get());
  return bounds;
}

float LodGroup::ScreenRelativeHeight(const Camera& camera) const {
  const Bounds bounds = WorldBounds();
  if (bounds.IsEmpty()) return 0.0f;
  const Vector3 size = bounds.size();
  const float largest = std::max({size.x, size.y, size.z});
  float viewHeight;
  if (camera.orthographic) {
    viewHeight = 2.0f * camera.orthographicSize;
  } else {
    const float distance = glm::length(bounds.center() - camera.transform()->position());
    viewHeight = 2.0f * distance * std::tan(0.5f * camera.fieldOfView * mathf::Deg2Rad);
  }
  // Inside the bounds (or with a degenerate view) the group fills the view.
  if (!(viewHeight > 0.0f)) return 1.0f;
  return largest / viewHeight;
}

int LodGroup::LevelFor(const Camera& camera) const {
  if (levels_.empty()) return 0;
  const float height = ScreenRelativeHeight(camera) * RenderQuality::current.lodBias;
  const int count = static_cast<int>(levels_.size());
  for (int i = 0; i < count; ++i) {
    if (height >= levels_[static_cast<std::size_t>(i)].screenRelativeHeight) return i;
  }
  return count - 1;
}

void LodGroup::Select(int level) {
  // Hidden unless the picked level lists it: a renderer may serve several levels.
  for (const Level& each : levels_) {
    for (const Ref<MeshRenderer>& renderer : each.renderers) {
      if (renderer) renderer->lodHidden_ = true;
    }
  }
  if (level >= 0 && level < static_cast<int>(levels_.size())) {
    for (const Ref<MeshRenderer>& renderer : levels_[static_cast<std::size_t>(level)].renderers) {
      if (renderer) renderer->lodHidden_ = false;
    }
  }
  for (MeshLevels& m : meshLevels_) {
    MeshRenderer* renderer = m.renderer.get();
    if (!renderer) continue;
    // A renderer whose mesh was changed since draws its own.
    const bool ours = !m.meshes.empty() && renderer->mesh == m.meshes.front();
    const auto at = static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(m.meshes.size()) - 1));
    if (ours && at > 0 && !m.meshes[at] && at <= m.makers.size() && m.makers[at - 1]) {
      m.meshes[at] = m.makers[at - 1]();
      m.makers[at - 1] = nullptr;
    }
    renderer->lodMesh_ = ours && at > 0 ? m.meshes[at] : nullptr;
  }
}

void LodGroup::Unmark() {
  for (const Level& level : levels_) {
    for (const Ref<MeshRenderer>& renderer : level.renderers) {
      if (renderer) renderer->lodHidden_ = false;
    }
  }
  for (const MeshLevels& m : meshLevels_) {
    if (m.renderer) m.renderer->lodMesh_ = nullptr;
  }
}

void LodGroup::SelectAll(const Camera& camera) {
  for (LodGroup* group : allGroups()) group->Select(group->LevelFor(camera));
}

const std::vector<LodGroup*>& LodGroup::allGroups() { return EnabledList<LodGroup>::All(); }

void LodGroup::OnEnable() { EnabledList<LodGroup>::Add(this); }

void LodGroup::OnDisable() {
  EnabledList<LodGroup>::Remove(this);
  // A disabled group leaves its renderers to draw as they are, every level at once.
  Unmark();
}

}  // namespace engine
