#pragma once

#include <span>

#include "engine/core/math.h"

namespace game {

// One finger as the gesture reader sees it: where it is this frame and where it was in the last.
// Screen pixels, y up.
struct FingerSample {
  engine::Vector2 position{0, 0};
  engine::Vector2 previous{0, 0};
};

// What the fingers did since the last frame, as the decal touch handler applies it.
struct GestureFrame {
  int fingerCount = 0;
  // Their mean movement, in screen pixels.
  engine::Vector2 screenDelta{0, 0};
  // Degrees they turned about their centre; positive counter-clockwise on the screen.
  float twistDegrees = 0.0f;
  // Their spread now over their spread in the last frame; 1 when it did not change.
  float pinchScale = 1.0f;
};

// The three per-frame values over a set of fingers. One finger only drags; two or more also
// pinch (by their mean distance from their centre) and twist (by the mean turn of each finger
// about that centre). A finger that sits on the centre takes no part in the twist.
GestureFrame ReadGestures(std::span<const FingerSample> fingers);

// The desktop's stand-ins for two fingers, applied to one frame's gestures.
namespace desktop_gestures {
// Each wheel notch away from the user grows the decal by this factor (towards: shrinks).
inline constexpr float kWheelScalePerNotch = 1.1f;
// A drag with the turn modifier held turns the decal by this many degrees per pixel moved to the
// left (to the right: clockwise), instead of moving it.
inline constexpr float kTurnDegreesPerPixel = 0.5f;

// Adds the wheel's notches (y, away from the user positive) to the pinch.
void ApplyWheel(GestureFrame& frame, float notches);
// With the modifier held, a one-finger drag becomes a twist by its sideways movement.
void ApplyTurnModifier(GestureFrame& frame, bool held);
}  // namespace desktop_gestures

}  // namespace game
