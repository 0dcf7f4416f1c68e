#pragma once

#include "engine/core/world.h"

namespace engine {

// Drives the physics world from the frame loop. Each fixed step (after every FixedUpdate):
//   1. colliders, bodies and wheels added or changed since the last step are built;
//   2. moved transforms go to the physics world: static and trigger colliders, kinematic
//      bodies (MovePosition targets first), and dynamic bodies whose transform code set;
//   3. the wheels of every body act (see WheelCollider);
//   4. one physics step of Time::fixedDeltaTime (no substeps: the engine's fixed step is the
//      physics step);
//   5. dynamic and kinematic bodies write their poses to their transforms;
//   6. trigger exits, trigger enters and new collisions are delivered (OnTriggerExit,
//      OnTriggerEnter, OnCollisionEnter).
// With interpolation on, a body's transform shows a blend of its last two steps from
// AfterUpdate to the next BeginFrame (so LateUpdate and rendering see the smooth pose), and
// its physics pose the rest of the frame.
//
// Reset (a world reset) empties the physics world and restores gravity (0, -9.81, 0), the
// collision matrix and the query settings.
class PhysicsSystem final : public FrameSystem {
 public:
  static PhysicsSystem& Main();
  // Installs Main() in the world; installing again does nothing.
  static void Install();

  void BeginFrame() override;
  void FixedStep() override;
  void AfterUpdate() override;
  void Reset() override;
};

}  // namespace engine
