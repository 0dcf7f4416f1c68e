#pragma once

#include <vector>

#include "engine/physics/physics_types.h"

namespace engine {

// Settings and queries of the physics world.
//
// Queries see the world as the last physics step left it, plus colliders and bodies added or
// changed since (those are built first). Transforms moved by code since the last step reach
// queries after SyncTransforms, or at once when autoSyncTransforms is set. Directions need not
// be normalised; a zero direction hits nothing.
class Physics {
 public:
  static Vector3 gravity();
  static void setGravity(const Vector3& value);

  // Whether queries with QueryTriggerInteraction::UseGlobal report trigger colliders.
  static inline bool queriesHitTriggers = true;
  // Whether every query first pushes moved transforms into the physics world.
  static inline bool autoSyncTransforms = false;

  // The collision matrix: objects on two ignored layers pass through each other (no contact,
  // no trigger or collision callbacks). All pairs collide by default. Layers are 0..31; other
  // values are refused with a warning.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // The layers that collide with the given one.
  static LayerMask GetLayerCollisionMask(int layer);

  static void SyncTransforms();

  // The nearest hit along the ray within maxDistance.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = kInfiniteDistance, const QueryFilter& filter = {});
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask layerMask, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider the ray crosses, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance = kInfiniteDistance, const QueryFilter& filter = {});
  // Sweeps a sphere from origin along direction; the first collider it touches.
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance = kInfiniteDistance, const QueryFilter& filter = {});
  // Every collider overlapping the sphere, each once.
  static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, const QueryFilter& filter = {});
};

}  // namespace engine
