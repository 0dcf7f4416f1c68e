#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace game {

// The entrance of a level-complete panel's parts: each time the panel is enabled its info part
// slides to its resting place (anchored y 0) at once, its buttons `time` seconds later, with
// the button-slide sound as they arrive.
class MissionCompleteAnim : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> info;
  // The buttons, each resting at anchored y 0 on its own line.
  std::vector<engine::Ref<engine::ui::RectTransform>> buttons;
  float time = 2.0f;

  void OnEnable() override;

 private:
  engine::Coroutine SoundLater();
};

// Markers of the panels the animations belong to; they do nothing themselves.
class MissionFailAnim : public engine::Component {};
class TutorialObject : public engine::Component {};

}  // namespace game
