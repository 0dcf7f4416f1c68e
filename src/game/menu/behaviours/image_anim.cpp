#include "game/menu/behaviours/image_anim.h"

#include "engine/tween/tween.h"
#include "engine/tween/tween_shortcuts.h"

namespace game {

void ImageAnim::OnEnable() {
  if (!rect) rect = dynamic_cast<engine::ui::RectTransform*>(transform());
  if (!rect) return;
  rect->setAnchoredPosition({originalX, rect->anchoredPosition().y});
  engine::TweenAnchorPosX(rect, to, kSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

void ImageAnim::OnDisable() {
  if (rect) engine::Tweens::Kill(rect.get());
}

}  // namespace game
