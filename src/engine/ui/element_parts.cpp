#include "engine/ui/element_parts.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_mask_2d.h"

namespace engine::ui {

bool ElementParts::Matches(const GameObject* object) const {
  const auto& components = object->components();
  if (!sorted_ || components.size() != seen_.size()) return false;
  for (std::size_t i = 0; i < seen_.size(); ++i) {
    // A dead reference means a component went, even if a new one took its address.
    if (seen_[i].get() != components[i].get()) return false;
  }
  return true;
}

const ElementParts& ElementParts::Refresh(const GameObject* object) {
  if (Matches(object)) return *this;
  seen_.clear();
  graphics.clear();
  group = nullptr;
  mask = nullptr;
  grid = nullptr;
  fitter = nullptr;
  for (auto& c : object->components()) {
    Component* component = c.get();
    seen_.emplace_back(component);
    if (auto* g = dynamic_cast<Graphic*>(component)) {
      graphics.push_back(g);
    } else if (auto* cg = dynamic_cast<CanvasGroup*>(component)) {
      if (!group) group = cg;
    } else if (auto* m = dynamic_cast<RectMask2D*>(component)) {
      if (!mask) mask = m;
    } else if (auto* gl = dynamic_cast<GridLayoutGroup*>(component)) {
      if (!grid) grid = gl;
    } else if (auto* f = dynamic_cast<ContentSizeFitter*>(component)) {
      if (!fitter) fitter = f;
    }
  }
  sorted_ = true;
  return *this;
}

}  // namespace engine::ui
