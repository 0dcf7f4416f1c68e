#pragma once

// Internal to the physics layer: keeps fast bodies from passing through static obstacles.

#include "engine/physics/collision_matrix.h"
#include "engine/physics/physics_records.h"

namespace engine {

// A step that carries a body further than its parts are thick, or further than an obstacle is
// thick, leaves it deep inside the obstacle, where contacts push it the short way out: on
// through a thin wall, or on through a triangle mesh (a surface with no inside, whose far face
// is nearer than its near one once a part is more than half way in). After the step, each
// part of a fast dynamic body is swept from its pose before the step to its pose after it
// against the solid colliders that do not move by physics (static and kinematic); where a part
// would sink into one further than the contacts resolve, the body is put back at the moment it
// touches, and its velocity into the surface is taken away (a hit without bounce). The next
// step's contacts then start from touching.
class FastBodySweep {
 public:
  // Motion in one step below which a body is not swept (5 m/s at 50 steps a second).
  static constexpr float kSweptMotion = 0.1f;
  // How far a part may sink into a surface in one step before the sweep stops it there.
  static constexpr float kAllowedDepth = 0.05f;

  // For a body after the step, with `before` its body transform before it. True when the
  // body was put back.
  static bool Run(btCollisionWorld& world, const CollisionMatrix& matrix, BodyRecord& body,
                  const btTransform& before);
};

}  // namespace engine
