#include "engine/tween/tween_shortcuts.h"

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// The getters and setters below may use the raw pointer: the object is the tween's target, and a
// tween never reads or writes once its target is gone.
bool Present(const void* object, const char* what) {
  if (object) return true;
  Log::Warning("a tween of {} was asked for without an object; none was started", what);
  return false;
}

}  // namespace

Tween TweenAnchorPosX(ui::RectTransform* rect, float to, float duration) {
  if (!Present(rect, "an anchored x")) return {};
  return Tweens::To([rect] { return rect->anchoredPosition().x; },
                    [rect](float x) { rect->setAnchoredPosition({x, rect->anchoredPosition().y}); }, to, duration)
      .SetTarget(rect);
}

Tween TweenAnchorPosY(ui::RectTransform* rect, float to, float duration) {
  if (!Present(rect, "an anchored y")) return {};
  return Tweens::To([rect] { return rect->anchoredPosition().y; },
                    [rect](float y) { rect->setAnchoredPosition({rect->anchoredPosition().x, y}); }, to, duration)
      .SetTarget(rect);
}

Tween TweenLocalScale(Transform* transform, const Vector3& to, float duration) {
  if (!Present(transform, "a scale")) return {};
  return Tweens::To([transform] { return transform->localScale(); },
                    [transform](Vector3 s) { transform->setLocalScale(s); }, to, duration)
      .SetTarget(transform);
}

Tween TweenLocalRotation(Transform* transform, const Quaternion& to, float duration) {
  if (!Present(transform, "a rotation")) return {};
  return Tweens::To([transform] { return transform->localRotation(); },
                    [transform](Quaternion q) { transform->setLocalRotation(q); }, to, duration)
      .SetTarget(transform);
}

Tween TweenFillAmount(ui::Image* image, float to, float duration) {
  if (!Present(image, "a fill amount")) return {};
  return Tweens::To([image] { return image->fillAmount; }, [image](float f) { image->fillAmount = f; }, to, duration)
      .SetTarget(image);
}

Tween TweenFade(ui::Graphic* graphic, float to, float duration) {
  if (!Present(graphic, "an opacity")) return {};
  return Tweens::To([graphic] { return graphic->color.a; }, [graphic](float a) { graphic->color.a = a; }, to, duration)
      .SetTarget(graphic);
}

Tween TweenFadeTree(Transform* element, float to, float duration) {
  if (!Present(element, "an element's opacity")) return {};
  // Shared by the getter, which gathers the graphics when the tween starts, and the setter.
  auto graphics = std::make_shared<std::vector<Ref<ui::Graphic>>>();
  auto gather = [element, graphics] {
    graphics->clear();
    for (ui::Graphic* g : element->gameObject()->GetComponentsInChildren<ui::Graphic>(true)) graphics->emplace_back(g);
    return graphics->empty() ? 1.0f : graphics->front()->color.a;
  };
  auto apply = [graphics](float alpha) {
    for (const Ref<ui::Graphic>& g : *graphics) {
      if (g) g->color.a = alpha;
    }
  };
  return Tweens::To(gather, apply, to, duration).SetTarget(element);
}

}  // namespace engine
