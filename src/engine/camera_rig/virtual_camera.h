#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

// A camera placement without a lens of its own: it follows one target at an offset and looks at
// another, and the CameraBrain on a real Camera shows the live one. Virtual cameras that are
// active (object active, component enabled) compete by priority; on a tie the one activated last
// wins, so activating a camera is enough to switch to it among equals.
//
// The camera moves its own object: UpdateState (called by the brain every frame) places it.
class VirtualCamera : public Component {
 public:
  Ref<Transform> follow;  // what the camera travels with; without it the camera stays put
  Ref<Transform> lookAt;  // what it aims at; without it it faces the follow target's heading
  // Where the camera sits relative to the follow target, in the target's heading frame (its yaw
  // only: x right, y up, z forward), so it stays behind a car that turns but not one that rolls.
  Vector3 followOffset{0.0f, 2.0f, -6.0f};
  // Seconds in which the position closes about two thirds of the gap to its wanted place;
  // 0 keeps it exactly there.
  float damping = 0.0f;
  float fieldOfView = 60.0f;  // vertical, degrees
  int priority = 10;

  // The wanted place this frame, without damping (an OrbitalFollow on this object turns the
  // offset around the target).
  Vector3 DesiredPosition() const;
  // Places and turns this object for the frame. A camera that has just become active jumps to
  // its wanted place; afterwards the position follows with the damping.
  void UpdateState(float deltaTime);

  // Active virtual cameras, in the order they became active.
  static const std::vector<VirtualCamera*>& ActiveCameras();
  // The one a brain shows: the highest priority, the latest activated on a tie; null when none.
  static VirtualCamera* Live();

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool snap_ = true;
};

}  // namespace engine
