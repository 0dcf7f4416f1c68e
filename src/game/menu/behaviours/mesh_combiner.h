#pragma once

#include "engine/core/component.h"

namespace game {

// Merges the static scenery beneath its object into one mesh on the object's own renderer, so
// that an area of props costs one draw per material instead of one per prop.
//
// When it starts: every active renderer with a mesh on its object and beneath it is gathered in
// hierarchy order with its transform; the objects beneath that carried one are deactivated (with
// their children); the merged mesh, one part per material, goes on the object's own renderer
// (added when it has none). The mesh is expressed in the object's space, which is world space
// for a combiner standing at the origin unrotated and unscaled, as scenery roots do.
//
// Colliders and other components of the deactivated objects stop with them: put colliders on
// objects that carry no mesh (or outside the combined tree).
class MeshCombiner : public engine::Component {
 public:
  void Start() override;

  // How many renderers the merge replaced (0 before Start, or when there was nothing to merge).
  int combinedCount() const { return combinedCount_; }

 private:
  int combinedCount_ = 0;
};

}  // namespace game
