#pragma once

// Internal to the physics layer: which collider pairs touch, step by step.

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics/physics_event.h"
#include "engine/physics/physics_records.h"

namespace engine {

// After each step, compares what touches now with what touched before and reports the
// changes, per pair of colliders:
// - Trigger pairs (at least one trigger): the shapes are tested exactly (they overlap when
//   their surfaces cross); an enter when a pair starts to overlap, an exit when it stops.
// - Collision pairs (two solid colliders, at least one on a dynamic body): an enter when the
//   pair first has a contact point within kEnterDistance. The pair counts as touching until
//   the two bodies (or body and static collider) have no contact left at all, so contact
//   points that the solver trades between the parts of a compound body do not repeat it.
// A pair whose collider leaves the world is dropped without an exit.
class ContactTracker {
 public:
  static constexpr float kEnterDistance = 0.01f;

  // Appends this step's events: trigger exits, then trigger enters, then collision enters.
  void Collect(btCollisionWorld& world, std::vector<PhysicsEvent>& events);
  void Forget(std::uint64_t colliderId);
  void Clear();

 private:
  using Key = std::pair<std::uint64_t, std::uint64_t>;  // smaller id first
  struct TriggerPair {
    Ref<Collider> a, b;  // a has the smaller id
  };

  void CollectTriggers(btCollisionWorld& world, std::vector<PhysicsEvent>& events);
  void CollectCollisions(btCollisionWorld& world, std::vector<PhysicsEvent>& events);

  std::map<Key, TriggerPair> triggers_;
  std::map<Key, Key> collisions_;  // collider pair -> the pair of physics objects carrying it
};

}  // namespace engine
