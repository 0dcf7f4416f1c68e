#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace game {

// A sliding pointer: while enabled, the element starts at anchored x `originalX` and slides to
// `to` over 0.5 s and back, without end.
class ImageAnim : public engine::Component {
 public:
  static constexpr float kSeconds = 0.5f;

  float originalX = 70.0f;
  float to = 0.0f;
  engine::Ref<engine::ui::RectTransform> rect;  // its own element unless set

  void OnEnable() override;
  // Stops the slide, so that enabling it again does not start a second one over it.
  void OnDisable() override;
};

}  // namespace game
