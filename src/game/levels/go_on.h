#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace game {

// The continue prompt the timed parking manager shows after a failure when a continue offer is
// ready (in this game none ever is). While it shows, its countdown ring empties over `time`
// seconds; when it is empty the prompt gives up: it hides and the failure panel shows. Shown again
// later it starts from a full ring.
class GoOn : public engine::Component {
 public:
  static constexpr float kSeconds = 4.0f;

  // The countdown ring: unless set, the second image of the prompt and its descendants (depth
  // first, the prompt's own image first), found when it is first enabled.
  engine::Ref<engine::ui::Image> img;
  float time = kSeconds;  // seconds the countdown lasts

  // Hides the prompt.
  void Yes();
  // Hides the prompt and shows GameUI's failure panel.
  void No();

  // Finds the ring, then pops the prompt in (shown and scaled to full size in 0.3 s).
  void OnEnable() override;
  void Update() override;
  // Full ring, the countdown from the start, the prompt at full scale.
  void OnDisable() override;
};

}  // namespace game
