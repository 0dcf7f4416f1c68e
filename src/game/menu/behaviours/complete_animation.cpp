#include "game/menu/behaviours/complete_animation.h"

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_shortcuts.h"

namespace game {

void CompleteAnimation::Start() { StartCoroutine(Slide()); }

engine::Coroutine CompleteAnimation::Slide() {
  const std::size_t count = slidingObjects.size();
  for (std::size_t i = 0; i < count; ++i) {
    engine::TweenAnchorPosX(slidingObjects[i], 0.0f, kSlideSeconds).SetEase(engine::Ease::InBack);
    if (soundPlayer && slideClip) soundPlayer->PlayOneShot(slideClip);
    if (count >= 2 && i == count - 2) {
      engine::TweenAnchorPosY(slidingObjects[count - 1], 0.0f, kSlideSeconds)
          .SetEase(engine::Ease::InBack)
          .SetDelay(kInterval);
    }
    co_await engine::WaitForSeconds(kInterval);
  }
}

}  // namespace game
