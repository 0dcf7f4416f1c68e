#include "game/menu/behaviours/deactivate_star.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_shortcuts.h"

namespace game {

void DeactivateStar::OnEnable() {
  // The size it was authored at, so that a second showing is not a star of size 0.
  if (!sized_) {
    size_ = transform()->localScale();
    sized_ = true;
  }
  transform()->setLocalScale(size_);
  engine::Ref<engine::GameObject> self(gameObject());
  engine::TweenLocalScale(transform(), engine::Vector3(0.0f), kShrinkSeconds)
      .SetDelay(kWaitSeconds)
      .OnComplete([self] {
        if (self) self->SetActive(false);
      });
}

void DeactivateStar::OnDisable() { engine::Tweens::Kill(transform()); }

}  // namespace game
