#include "content/level_ui/panel_pop_in.h"

#include "engine/core/transform.h"
#include "engine/tween/tween_shortcuts.h"

namespace content::level_ui {

void PanelPopIn::OnEnable() {
  transform()->setLocalScale({kStartScale, kStartScale, 1});
  engine::TweenLocalScale(transform(), {1, 1, 1}, kSeconds).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

}  // namespace content::level_ui
