#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {
// The Bullet body, with pending changes built first; null while not in the world.
btRigidBody* Built(BodyRecord* record) {
  if (!record) return nullptr;
  PhysicsWorld::Get().Flush();
  return record->body.get();
}

// A dynamic body's Bullet object, or null for kinematic bodies and bodies not in the world.
btRigidBody* Dynamic(BodyRecord* record) {
  btRigidBody* body = Built(record);
  return body && record->kind == ObjectKind::Dynamic ? body : nullptr;
}

// The inertia tensor in world axes times a vector.
btVector3 WorldInertiaTimes(const BodyRecord& record, const btVector3& v) {
  const btMatrix3x3& basis = record.body->getWorldTransform().getBasis();
  return basis * (ToBullet(record.inertia) * (basis.transpose() * v));
}

bool IsZero(const Vector3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

// One of the body's velocities; before the body is in the world, the one it will start with.
Vector3 ReadMotion(BodyRecord* record, const btVector3& (btRigidBody::*get)() const, const Vector3& initial) {
  btRigidBody* body = Built(record);
  return body ? FromBullet((body->*get)()) : initial;
}

// Sets one of a dynamic body's velocities (kinematic bodies follow their moves instead).
void WriteMotion(BodyRecord* record, void (btRigidBody::*set)(const btVector3&), Vector3& initial,
                 const Vector3& value) {
  if (!record) {
    initial = value;
  } else if (btRigidBody* body = Dynamic(record)) {
    (body->*set)(ToBullet(value));
    if (!IsZero(value)) body->activate(true);
  }
}
}  // namespace

Rigidbody::~Rigidbody() {
  if (record_) PhysicsWorld::Get().Unregister(this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().Register(this); }

void Rigidbody::OnDisable() { PhysicsWorld::Get().Unregister(this); }

// ---- settings --------------------------------------------------------------------------------

void Rigidbody::setMass(float value) {
  mass_ = std::max(value, 1e-7f);
  PhysicsWorld::Get().BodyChanged(this);
}

void Rigidbody::setDrag(float value) {
  drag_ = std::max(value, 0.0f);
  PhysicsWorld::Get().BodySettingsChanged(this);
}

void Rigidbody::setAngularDrag(float value) {
  angularDrag_ = std::max(value, 0.0f);
  PhysicsWorld::Get().BodySettingsChanged(this);
}

void Rigidbody::setUseGravity(bool value) {
  useGravity_ = value;
  PhysicsWorld::Get().BodySettingsChanged(this);
}

void Rigidbody::setIsKinematic(bool value) {
  if (isKinematic_ == value) return;
  isKinematic_ = value;
  PhysicsWorld::Get().BodyChanged(this);
}

void Rigidbody::setConstraints(RigidbodyConstraints value) {
  constraints_ = value;
  PhysicsWorld::Get().BodySettingsChanged(this);
}

void Rigidbody::setInterpolation(RigidbodyInterpolation value) { interpolation_ = value; }

void Rigidbody::setSleepThreshold(float value) {
  sleepThreshold_ = std::max(value, 0.0f);
  PhysicsWorld::Get().BodySettingsChanged(this);
}

Vector3 Rigidbody::centerOfMass() const {
  if (explicitCenterOfMass_) return centerOfMass_;
  return Built(record_) ? record_->offset.position : Vector3(0.0f);
}

void Rigidbody::setCenterOfMass(const Vector3& local) {
  explicitCenterOfMass_ = true;
  centerOfMass_ = local;
  PhysicsWorld::Get().BodyChanged(this);
}

void Rigidbody::ResetCenterOfMass() {
  explicitCenterOfMass_ = false;
  PhysicsWorld::Get().BodyChanged(this);
}

Vector3 Rigidbody::worldCenterOfMass() const {
  if (btRigidBody* body = Built(record_)) return FromBullet(body->getCenterOfMassPosition());
  return transform()->TransformPoint(centerOfMass());
}

Vector3 Rigidbody::inertiaTensor() const { return Built(record_) ? record_->inertia : Vector3(0.0f); }

// ---- motion ----------------------------------------------------------------------------------

Vector3 Rigidbody::velocity() const { return ReadMotion(record_, &btRigidBody::getLinearVelocity, initialVelocity_); }

void Rigidbody::setVelocity(const Vector3& value) {
  WriteMotion(record_, &btRigidBody::setLinearVelocity, initialVelocity_, value);
}

Vector3 Rigidbody::angularVelocity() const {
  return ReadMotion(record_, &btRigidBody::getAngularVelocity, initialAngularVelocity_);
}

void Rigidbody::setAngularVelocity(const Vector3& value) {
  WriteMotion(record_, &btRigidBody::setAngularVelocity, initialAngularVelocity_, value);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  btRigidBody* body = Built(record_);
  if (!body) return initialVelocity_;
  return FromBullet(body->getVelocityInLocalPoint(ToBullet(worldPoint) - body->getCenterOfMassPosition()));
}

Vector3 Rigidbody::position() const {
  return Built(record_) ? PhysicsWorld::Get().BodyPose(*record_).position : transform()->position();
}

Quaternion Rigidbody::rotation() const {
  return Built(record_) ? PhysicsWorld::Get().BodyPose(*record_).rotation : transform()->rotation();
}

void Rigidbody::setPosition(const Vector3& value) {
  if (Built(record_)) {
    PhysicsWorld::Get().Teleport(*record_, {value, rotation()});
  } else {
    transform()->setPosition(value);
  }
}

void Rigidbody::setRotation(const Quaternion& value) {
  if (Built(record_)) {
    PhysicsWorld::Get().Teleport(*record_, {position(), glm::normalize(value)});
  } else {
    transform()->setRotation(value);
  }
}

void Rigidbody::MovePosition(const Vector3& target) {
  movePosition_ = target;
  if (btRigidBody* body = Built(record_)) body->activate(true);
}

void Rigidbody::MoveRotation(const Quaternion& target) {
  moveRotation_ = glm::normalize(target);
  if (btRigidBody* body = Built(record_)) body->activate(true);
}

// ---- forces ----------------------------------------------------------------------------------

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (Dynamic(record_)) AddForceAtPosition(force, worldCenterOfMass(), mode);
}

void Rigidbody::AddRelativeForce(const Vector3& localForce, ForceMode mode) {
  AddForce(rotation() * localForce, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  btRigidBody* body = Dynamic(record_);
  if (!body || IsZero(torque)) return;
  btVector3 t = ToBullet(torque);
  switch (mode) {
    case ForceMode::Force: body->applyTorque(t); break;
    case ForceMode::Acceleration: body->applyTorque(WorldInertiaTimes(*record_, t)); break;
    case ForceMode::Impulse: body->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: body->applyTorqueImpulse(WorldInertiaTimes(*record_, t)); break;
  }
  body->activate(true);
}

void Rigidbody::AddRelativeTorque(const Vector3& localTorque, ForceMode mode) {
  AddTorque(rotation() * localTorque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
  btRigidBody* body = Dynamic(record_);
  if (!body || IsZero(force)) return;
  btVector3 f = ToBullet(force);
  btVector3 arm = ToBullet(worldPoint) - body->getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force: body->applyForce(f, arm); break;
    case ForceMode::Acceleration: body->applyForce(f * mass_, arm); break;
    case ForceMode::Impulse: body->applyImpulse(f, arm); break;
    case ForceMode::VelocityChange: body->applyImpulse(f * mass_, arm); break;
  }
  body->activate(true);
}

// ---- sleep -----------------------------------------------------------------------------------

bool Rigidbody::IsSleeping() const {
  btRigidBody* body = Built(record_);
  return body && !body->isActive();
}

void Rigidbody::Sleep() {
  if (btRigidBody* body = Dynamic(record_)) {
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setActivationState(ISLAND_SLEEPING);
  }
}

void Rigidbody::WakeUp() {
  if (btRigidBody* body = Built(record_)) body->activate(true);
}

}  // namespace engine
