#pragma once

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase {
  Began,       // the finger touched the screen this frame
  Moved,       // it moved this frame
  Stationary,  // it is down and did not move this frame
  Ended,       // it was lifted this frame (it is gone next frame)
  Canceled,    // the system took it away this frame (it is gone next frame)
};

// One finger on the screen. Positions are screen pixels with y up from the bottom-left corner.
struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};
  // Movement since the last frame.
  Vector2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
  // Where the finger came down.
  Vector2 startPosition{0, 0};
};

}  // namespace engine
