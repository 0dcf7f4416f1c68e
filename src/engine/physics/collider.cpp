#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

namespace engine {

Collider::~Collider() {
  if (record_) PhysicsWorld::Get().Unregister(this);
}

void Collider::setIsTrigger(bool value) { SetShapeValue(isTrigger_, value); }

void Collider::setMaterial(const PhysicMaterial& value) {
  material_ = value;
  MarkShapeDirty();
}

Rigidbody* Collider::attachedRigidbody() const {
  BodyRecord* body = PhysicsWorld::FindBody(this);
  return body ? body->rigidbody : nullptr;
}

void Collider::OnEnable() { PhysicsWorld::Get().Register(this); }

void Collider::OnDisable() { PhysicsWorld::Get().Unregister(this); }

void Collider::MarkShapeDirty() { PhysicsWorld::Get().ShapeChanged(this); }

}  // namespace engine
