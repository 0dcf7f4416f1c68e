#include "game/menu/behaviours/rotate_ui.h"

#include "engine/tween/tween.h"
#include "game/menu/behaviours/spin.h"

namespace game {

void RotateUI::OnEnable() {
  if (!rect) rect = dynamic_cast<engine::ui::RectTransform*>(transform());
  // Clockwise on the screen, as a loading wheel turns.
  SpinForever(rect ? rect.get() : transform(), engine::Vector3(0, 0, -1), time);
}

void RotateUI::OnDisable() { engine::Tweens::Kill(rect ? rect.get() : transform()); }

}  // namespace game
