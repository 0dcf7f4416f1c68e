#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace game {

// A spinning icon: while enabled, its element turns a full 360 degrees about the forward axis
// every `time` seconds. Disabling it cancels the tweens of its element.
class RotateUI : public engine::Component {
 public:
  float time = 10.0f;
  engine::Ref<engine::ui::RectTransform> rect;  // its own element unless set

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
