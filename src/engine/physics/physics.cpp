#include "engine/physics/physics.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {
// The world ready for a query: pending colliders built, transforms pushed when asked for.
PhysicsWorld& ForQuery() {
  PhysicsWorld& world = PhysicsWorld::Get();
  if (Physics::autoSyncTransforms) {
    world.SyncTransforms();
  } else {
    world.Flush();
  }
  return world;
}

bool ValidLayers(int a, int b) {
  if (CollisionMatrix::Valid(a) && CollisionMatrix::Valid(b)) return true;
  Log::Warning("collision layers must be 0 to 31, not {} and {}", a, b);
  return false;
}
}  // namespace

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }

void Physics::setGravity(const Vector3& value) { PhysicsWorld::Get().SetGravity(value); }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (!ValidLayers(layer1, layer2)) return;
  PhysicsWorld& world = PhysicsWorld::Get();
  if (world.matrix().Collide(layer1, layer2) != ignore) return;
  world.matrix().Set(layer1, layer2, !ignore);
  world.MatrixChanged();
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  return ValidLayers(layer1, layer2) && !PhysicsWorld::Get().matrix().Collide(layer1, layer2);
}

LayerMask Physics::GetLayerCollisionMask(int layer) {
  if (!ValidLayers(layer, layer)) return 0;
  return PhysicsWorld::Get().matrix().MaskOf(layer);
}

void Physics::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      const QueryFilter& filter) {
  return ForQuery().Raycast(origin, direction, maxDistance, filter, hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask layerMask, QueryTriggerInteraction triggers) {
  QueryFilter filter;
  filter.layerMask = layerMask;
  filter.triggers = triggers;
  return Raycast(origin, direction, hit, maxDistance, filter);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            const QueryFilter& filter) {
  std::vector<RaycastHit> hits;
  ForQuery().RaycastAll(origin, direction, maxDistance, filter, hits);
  return hits;
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, const QueryFilter& filter) {
  return ForQuery().SphereCast(origin, radius, direction, maxDistance, filter, hit);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, const QueryFilter& filter) {
  std::vector<Collider*> found;
  ForQuery().OverlapSphere(center, radius, filter, found);
  return found;
}

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Transform* RaycastHit::transform() const {
  if (Rigidbody* body = rigidbody()) return body->transform();
  return collider ? collider->transform() : nullptr;
}

bool Collision::CompareTag(std::string_view tag) const {
  return collider && collider->gameObject()->CompareTag(tag);
}

}  // namespace engine
