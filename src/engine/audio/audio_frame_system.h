#pragma once

#include "engine/core/world.h"

namespace engine {

// Moves the audio service on once per frame, at its end, by the frame's unscaled time (sound
// is not slowed by the time scale). A world reset lifts the global pause and restores the
// global volume.
class AudioFrameSystem final : public FrameSystem {
 public:
  // The system installed in the world; installing again does nothing.
  static void Install();

  void EndFrame() override;
  void Reset() override;
};

}  // namespace engine
