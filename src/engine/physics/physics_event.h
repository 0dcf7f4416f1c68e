#pragma once

// Internal to the physics layer: a change of contact found after a step, and its delivery.

#include <vector>

#include "engine/core/object.h"
#include "engine/physics/physics_types.h"

namespace engine {

struct PhysicsEvent {
  enum class Type { TriggerEnter, TriggerExit, CollisionEnter };
  struct Point {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};  // pointing from b towards a
    float separation = 0;
  };

  Type type = Type::TriggerEnter;
  Ref<Collider> a, b;
  std::vector<Point> points;  // collisions only
  Vector3 velocityA{0.0f}, velocityB{0.0f};  // at the first point, before the step

  // Calls the callbacks on the components of both sides (each collider's object, and its
  // body's object when that is another one). Components destroyed or disabled by an earlier
  // callback are skipped; once either collider is gone the event stops.
  void Deliver() const;
};

}  // namespace engine
