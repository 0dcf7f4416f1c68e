#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// Orbits the VirtualCamera on its object around the follow target: the follow offset is turned
// about the vertical axis by horizontalAxis degrees, the value an on-screen control writes (any
// value; 360 is a full turn, positive turns clockwise seen from above).
class OrbitalFollow : public Component {
 public:
  float horizontalAxis = 0.0f;

  // The turn applied to the follow offset.
  Quaternion OffsetRotation() const;
};

}  // namespace engine
