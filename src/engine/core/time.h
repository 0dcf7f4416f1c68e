#pragma once

namespace engine {

// The frame clock. The frame loop advances it; game code reads it.
struct Time {
  // Scaled seconds of the current frame (0 while the time scale is 0).
  static inline float deltaTime = 0.0f;
  // Seconds of the current frame, ignoring the time scale.
  static inline float unscaledDeltaTime = 0.0f;
  static inline float timeScale = 1.0f;
  // Scaled seconds since start, at the start of this frame.
  static inline float time = 0.0f;
  // Unscaled seconds since start, at the start of this frame.
  static inline float unscaledTime = 0.0f;
  // Real seconds since start. The headless loop advances it by its fixed frame time, so a run is
  // repeatable; windowed, it follows the clock.
  static inline double realtimeSinceStartup = 0.0;
  static inline float fixedDeltaTime = 0.02f;
  static inline float fixedTime = 0.0f;
  // A longer frame is cut to this many scaled seconds, so physics never has to catch up at once.
  static inline float maximumDeltaTime = 1.0f / 3.0f;
  static inline int frameCount = 0;
  // True while FixedUpdate runs, so deltaTime then reads as the fixed step.
  static inline bool inFixedTimeStep = false;

  static void Reset() {
    deltaTime = unscaledDeltaTime = 0.0f;
    timeScale = 1.0f;
    time = unscaledTime = fixedTime = 0.0f;
    realtimeSinceStartup = 0.0;
    frameCount = 0;
    inFixedTimeStep = false;
  }
};

}  // namespace engine
