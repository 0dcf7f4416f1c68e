#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace game {

// A pulsing text: while enabled, the element's text fades to 0.3 opacity over 1 s and back,
// without end. Disabling it cancels every running tween of the game (not only its own: the
// screen it belongs to is going away) and leaves the text plain white.
class AlphaAnim : public engine::Component {
 public:
  static constexpr float kLowAlpha = 0.3f;
  static constexpr float kSeconds = 1.0f;

  engine::Ref<engine::ui::RectTransform> rect;  // its own element, taken when first enabled

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
