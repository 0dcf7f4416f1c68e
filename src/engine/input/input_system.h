#pragma once

#include "engine/core/world.h"

namespace engine {

// Applies the queued input at the start of every frame, before everything else reads it: ended
// fingers from the last frame go, the others become Stationary, then the queued events apply.
// A world reset forgets all input state.
class InputSystem : public FrameSystem {
 public:
  static constexpr int kOrder = -1000;

  // The one input system, installed into the world (once; later calls do nothing).
  static InputSystem& Install();

  void BeginFrame() override;
  void Reset() override;
  int Order() const override { return kOrder; }
};

}  // namespace engine
