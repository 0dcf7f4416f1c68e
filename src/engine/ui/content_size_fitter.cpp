#include "engine/ui/content_size_fitter.h"

#include "engine/core/game_object.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void ContentSizeFitter::ApplyLayout() {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  auto* grid = GetComponent<GridLayoutGroup>();
  if (!rt || !grid) return;
  if (fitHorizontal) rt->SetSizeWithCurrentAnchors(0, grid->PreferredSize().x);
  if (fitVertical) rt->SetSizeWithCurrentAnchors(1, grid->PreferredSize().y);
}

}  // namespace engine::ui
