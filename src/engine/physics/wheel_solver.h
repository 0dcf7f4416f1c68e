#pragma once

// Internal to the physics layer: the per-step work of a WheelCollider (its header describes
// the model).

namespace engine {

class PhysicsWorld;
class WheelCollider;
struct BodyRecord;

class WheelSolver {
 public:
  // Finds the ground, and on a dynamic body applies the suspension and tyre forces for one
  // step of dt seconds; sprungMass is the wheel's share of the body's mass.
  static void Step(WheelCollider& wheel, BodyRecord& body, float sprungMass, float dt, PhysicsWorld& world);
  // A sleeping body wakes for its wheels when one drives, or its steering or brake changed.
  static bool WantsToWake(const WheelCollider& wheel);
};

}  // namespace engine
