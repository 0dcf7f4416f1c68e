#pragma once

#include "engine/core/component.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace game {

// The two trigger volumes of a parking bay, one where the car's front must be and one where its
// back must be. A collider tagged "Player" entering sets the parking manager's flag, any such
// collider leaving clears it. The timed parking manager hears the same, and counts it only for
// the bay it is working on; `playerInside` keeps the trigger's own flag, so that manager can
// read where the car stands when it moves on to the next bay.
class TriggerFront : public engine::Component {
 public:
  bool playerInside = false;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};

class TriggerBack : public engine::Component {
 public:
  bool playerInside = false;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};

// The painted lines of the bay whose triggers lie under the same object: a rectangle centred on
// this object in its own ground plane, `halfWidth` across its x axis and `halfLength` along its
// z axis, measured to the inner edge of the lines. The triggers say the car's front and back are
// over the bay; the outline says no part of the car sticks out over a line: every corner of the
// car's solid box colliders lies inside the rectangle grown by kTolerance.
class BayOutline : public engine::Component {
 public:
  static constexpr float kTolerance = 0.10f;  // metres past the inner edge of a line

  float halfWidth = 0.0f;
  float halfLength = 0.0f;

  // How far the car's footprint reaches past the lines at its worst corner, metres; 0 when it
  // is all inside them. Infinite for a car without a solid box collider.
  float Overhang(const engine::Rigidbody& car) const;
  // Whether the car's whole footprint lies within the lines, within kTolerance.
  bool Holds(const engine::Rigidbody& car) const { return Overhang(car) <= kTolerance; }
};

// Whether the car stands within the lines of the bay under `layout`. A layout without a painted
// outline leaves the decision to its triggers (true).
bool CarWithinBayLines(const engine::GameObject* layout, const engine::Rigidbody* car);

}  // namespace game
