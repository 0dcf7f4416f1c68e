/*
 * Reduces finger positions from two successive frames to one drag, pinch and twist. Each position
 * is measured from the centre of its own frame, so movement the fingers share counts as drag
 * alone. The desktop functions then adjust a frame already filled in.
 */
#include "game/decals/decal_gestures.h"

#include <cmath>

namespace game {

namespace {

float AngleOf(engine::Vector2 v) { return std::atan2(v.y, v.x) * engine::mathf::Rad2Deg; }

}  // namespace

GestureFrame ReadGestures(std::span<const FingerSample> fingers) {
  GestureFrame frame;
  frame.fingerCount = static_cast<int>(fingers.size());
  if (fingers.empty()) return frame;
  const float count = static_cast<float>(fingers.size());
  engine::Vector2 centre{0, 0}, before{0, 0};
  for (const FingerSample& f : fingers) {
    centre += f.position;
    before += f.previous;
  }
  centre /= count;
  before /= count;
  frame.screenDelta = centre - before;
  if (fingers.size() < 2) return frame;

  float spread = 0.0f, spreadBefore = 0.0f, turn = 0.0f;
  int turning = 0;
  for (const FingerSample& f : fingers) {
    const engine::Vector2 now = f.position - centre, then = f.previous - before;
    spread += glm::length(now);
    spreadBefore += glm::length(then);
    // A finger on the centre has no direction to turn.
    if (glm::length(now) > 1e-3f && glm::length(then) > 1e-3f) {
      // DeltaAngle takes the short way round: from 170 to -170 degrees is 20, not -340.
      turn += engine::mathf::DeltaAngle(AngleOf(then), AngleOf(now));
      ++turning;
    }
  }
  // Fingers gathered on one spot leave the scale at 1 and avoid a division by zero.
  if (spreadBefore > 1e-3f && spread > 1e-3f) frame.pinchScale = spread / spreadBefore;
  if (turning > 0) frame.twistDegrees = turn / static_cast<float>(turning);
  return frame;
}

namespace desktop_gestures {

void ApplyWheel(GestureFrame& frame, float notches) {
  if (notches == 0.0f) return;
  // Notches compound: 2 give 1.21, -1 about 0.91.
  frame.pinchScale *= std::pow(kWheelScalePerNotch, notches);
}

void ApplyTurnModifier(GestureFrame& frame, bool held) {
  if (!held || frame.fingerCount != 1) return;
  // Ten pixels to the right add -5 degrees.
  frame.twistDegrees += -frame.screenDelta.x * kTurnDegreesPerPixel;
  frame.screenDelta = {0, 0};
}

}  // namespace desktop_gestures

}  // namespace game
