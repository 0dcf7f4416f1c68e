#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/scene/bounds.h"

namespace engine {

class Camera;
class Mesh;
class MeshRenderer;

// Levels of detail for one object: level 0 the finest, each later one coarser. Every camera
// picks one level for the group by how tall the group looks to it (the largest side of its
// renderers' bounds over the height of the view at the bounds' distance, times the quality's
// lodBias) and draws only that level:
//
//   - a renderer given to levels draws only while one of them is picked (one renderer may
//     serve several levels, with a mesh of its own for each: see SetMeshLevels);
//   - a renderer given a mesh per level draws at every level, with that level's mesh (while its
//     mesh is still the level-0 one: code that fits another mesh takes it out of the scheme).
//
// Level i is picked while the group covers at least levels[i] of the view's height; past the
// last threshold the last level stays. Renderers outside any group always draw.
class LodGroup : public Component {
 public:
  struct Level {
    // The smallest share of the view's height (0..1) the group covers at this level.
    float screenRelativeHeight = 0.0f;
    std::vector<Ref<MeshRenderer>> renderers;
  };

  // Replaces the levels: their thresholds, descending, decide the level; their renderer lists
  // may be empty where every level is made by meshes.
  void SetLevels(std::vector<Level> levels);
  const std::vector<Level>& levels() const { return levels_; }
  int levelCount() const { return static_cast<int>(levels_.size()); }

  // Draws `renderer` at every level, with meshes[i] at level i (the first is the renderer's own;
  // levels past the list's end draw its last).
  void SetMeshLevels(MeshRenderer& renderer, std::vector<std::shared_ptr<Mesh>> meshes);
  // The same with the meshes of the later levels made when a camera first picks them (by
  // later[i] for level i + 1, once): coarser cuts that take time to make cost nothing until a
  // view needs them.
  using MeshMaker = std::function<std::shared_ptr<Mesh>()>;
  void SetMeshLevels(MeshRenderer& renderer, std::shared_ptr<Mesh> first, std::vector<MeshMaker> later);

  // The world bounds the levels are chosen by: those of the level-0 renderers and the
  // mesh-level renderers that draw now.
  Bounds WorldBounds() const;
  // The share of `camera`'s view height the group covers (lodBias not applied).
  float ScreenRelativeHeight(const Camera& camera) const;
  // The level `camera` draws, with the quality's lodBias applied; 0 without levels.
  int LevelFor(const Camera& camera) const;

  // Marks the renderers of every enabled group for `camera`: CameraRenderer calls it before it
  // collects what to draw.
  static void SelectAll(const Camera& camera);
  static const std::vector<LodGroup*>& allGroups();

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct MeshLevels {
    Ref<MeshRenderer> renderer;
    std::vector<std::shared_ptr<Mesh>> meshes;  // null where a maker has not made it yet
    std::vector<MeshMaker> makers;              // makers[i] makes meshes[i + 1]
  };

  void Select(int level);
  void Unmark();

  std::vector<Level> levels_;
  std::vector<MeshLevels> meshLevels_;
};

}  // namespace engine
