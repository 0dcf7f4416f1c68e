#pragma once

#include "engine/core/component.h"
#include "engine/core/coroutine.h"

namespace game {

// A notice that hides itself: each time it is enabled it deactivates its object 2 s later.
// Enabled again before then, it starts the 2 s over.
class Disable : public engine::Component {
 public:
  static constexpr float kSeconds = 2.0f;

  void OnEnable() override;

 private:
  engine::Coroutine HideLater();
  engine::CoroutineHandle routine_;
};

}  // namespace game
