#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

namespace engine {

struct BodyRecord;

// A body moved by the physics world: gravity, forces, contacts. Its shape is every enabled
// non-trigger collider on its object and on the objects below it (up to the next Rigidbody).
// After each physics step the body's pose is written to its transform; setting the transform
// (or position / rotation here) between steps moves the body there, keeping its velocity.
//
// Units: metres, kilograms, seconds; velocity in m/s, angular velocity in radians per second
// (a rate, as the physics formulas use it); rotations as quaternions.
//
// A kinematic body is moved only by code (MovePosition / MoveRotation or its transform); it
// pushes dynamic bodies with the velocity its movement implies and is not pushed back.
//
// Drag: each step multiplies the velocity by max(0, 1 - drag * step) (angularDrag likewise
// for the angular velocity).
//
// Sleeping: a body that stays below sleepThreshold (m/s and rad/s) for 2 s sleeps: it stops,
// and costs nothing, until a force, a velocity change, a teleport, a contact with a moving
// body or WakeUp wakes it.
class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void setMass(float value);
  float drag() const { return drag_; }
  void setDrag(float value);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float value);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool value);
  bool isKinematic() const { return isKinematic_; }
  void setIsKinematic(bool value);
  RigidbodyConstraints constraints() const { return constraints_; }
  void setConstraints(RigidbodyConstraints value);
  RigidbodyInterpolation interpolation() const { return interpolation_; }
  void setInterpolation(RigidbodyInterpolation value);
  float sleepThreshold() const { return sleepThreshold_; }
  void setSleepThreshold(float value);

  // Centre of mass in the object's local space. Computed from the colliders (by volume) until
  // set; ResetCenterOfMass goes back to the computed one.
  Vector3 centerOfMass() const;
  void setCenterOfMass(const Vector3& local);
  void ResetCenterOfMass();
  Vector3 worldCenterOfMass() const;
  // Principal moments of inertia (kg m^2), from the colliders and the mass.
  Vector3 inertiaTensor() const;

  Vector3 velocity() const;
  void setVelocity(const Vector3& value);
  Vector3 angularVelocity() const;
  void setAngularVelocity(const Vector3& value);
  // Velocity of a world point moving with the body.
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;

  // The pose of the physics body (the object's pivot, not the centre of mass); with
  // interpolation the transform may show a blend instead.
  Vector3 position() const;
  void setPosition(const Vector3& value);
  Quaternion rotation() const;
  void setRotation(const Quaternion& value);
  // Moves the body to the pose at the next physics step. A kinematic body travels there
  // (pushing what is in the way); a dynamic one is placed there.
  void MovePosition(const Vector3& target);
  void MoveRotation(const Quaternion& target);

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& localForce, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vector3& localTorque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend struct BodyRecord;

  BodyRecord* record_ = nullptr;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  float sleepThreshold_ = 0.05f;
  bool explicitCenterOfMass_ = false;
  Vector3 centerOfMass_{0.0f};
  // Set before the body exists in the world; applied when it is created.
  Vector3 initialVelocity_{0.0f};
  Vector3 initialAngularVelocity_{0.0f};
  std::optional<Vector3> movePosition_;
  std::optional<Quaternion> moveRotation_;
};

}  // namespace engine
