#include "game/menu/behaviours/alpha_anim.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/text.h"

namespace game {

namespace {
engine::ui::Text* TextOf(engine::ui::RectTransform* rect) {
  return rect ? rect->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
}
}  // namespace

void AlphaAnim::OnEnable() {
  if (!rect) rect = dynamic_cast<engine::ui::RectTransform*>(transform());
  engine::ui::Text* text = TextOf(rect);
  if (!text) return;
  engine::TweenFade(text, kLowAlpha, kSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

void AlphaAnim::OnDisable() {
  engine::Tweens::KillAll();
  if (engine::ui::Text* text = TextOf(rect)) text->color = engine::Color::White();
}

}  // namespace game
