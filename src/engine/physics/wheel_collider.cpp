#include "engine/physics/wheel_collider.h"

#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

WheelCollider::~WheelCollider() {
  if (registered_) PhysicsWorld::Get().Unregister(this);
}

void WheelCollider::OnEnable() {
  PhysicsWorld::Get().Register(this);
  registered_ = true;
}

void WheelCollider::OnDisable() {
  PhysicsWorld::Get().Unregister(this);
  registered_ = false;
  grounded_ = false;
  hitCollider_.reset();
}

float WheelCollider::rpm() const { return omega_ * 60.0f / (2.0f * mathf::Pi); }

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  if (!grounded_) return false;
  hit = hit_;
  hit.collider = hitCollider_.get();
  return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
  const Transform* t = transform();
  Quaternion base = t->rotation();
  float travel = std::max(suspensionDistance, 0.0f);
  float extension = extension_ < 0.0f ? travel : std::min(extension_, travel);
  position = t->position() - base * Vector3(0, 1, 0) * extension;
  rotation = base * AngleAxis(steerAngle, {0, 1, 0}) * AngleAxis(spinDegrees_, {1, 0, 0});
}

Rigidbody* WheelCollider::attachedRigidbody() const {
  BodyRecord* body = PhysicsWorld::FindBody(this);
  return body ? body->rigidbody : nullptr;
}

}  // namespace engine
