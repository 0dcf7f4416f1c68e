#pragma once

// Internal to the physics layer: the one physics world behind colliders, bodies, wheels and
// Physics. Game code uses those; PhysicsSystem drives this.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/bullet_context.h"
#include "engine/physics/collision_matrix.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_records.h"

namespace engine {

class Component;
class WheelCollider;

class PhysicsWorld {
 public:
  // Created on first use and never destroyed, so components removed while the program ends
  // can still sign off.
  static PhysicsWorld& Get();

  void Register(Collider* collider);
  void Unregister(Collider* collider);
  void ShapeChanged(Collider* collider);
  void Register(Rigidbody* rigidbody);
  void Unregister(Rigidbody* rigidbody);
  // Mass, kinematic flag or centre of mass changed: the body is rebuilt at the next flush.
  void BodyChanged(Rigidbody* rigidbody);
  // Drag, gravity, constraints, sleep threshold changed: applied at once.
  void BodySettingsChanged(Rigidbody* rigidbody);
  void Register(WheelCollider* wheel);
  void Unregister(WheelCollider* wheel);

  // The nearest enabled body at or above the component's object.
  static BodyRecord* FindBody(const Component* component);

  // Builds what was added or changed: shapes, placements, bodies, wheels.
  void Flush();
  // Pushes moved transforms into the physics world (see PhysicsSystem).
  void SyncTransforms();
  // One physics step: flush, sync, wheels, simulation, pose write-back, callbacks.
  void Step(float dt);
  // Moves a body (and its transform) at once, keeping its velocity.
  void Teleport(BodyRecord& body, const Pose& pose);
  // The physics pose of a body's object.
  Pose BodyPose(const BodyRecord& body) const;

  void RestorePhysicsPoses();
  void ShowInterpolatedPoses(float alpha);

  // Empties the world and restores gravity, the collision matrix and query settings.
  void Clear();

  Vector3 gravity() const { return gravity_; }
  void SetGravity(const Vector3& value);
  CollisionMatrix& matrix() { return matrix_; }
  // Re-filters every pair after a change of the collision matrix.
  void MatrixChanged();

  // Queries; the caller flushes (and syncs) first.
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, const QueryFilter& filter,
               RaycastHit& hit);
  void RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, const QueryFilter& filter,
                  std::vector<RaycastHit>& hits);
  bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                  const QueryFilter& filter, RaycastHit& hit);
  void OverlapSphere(const Vector3& center, float radius, const QueryFilter& filter, std::vector<Collider*>& out);

  btDiscreteDynamicsWorld& bullet() { return context_->world(); }

 private:
  PhysicsWorld();

  void Detach(ColliderRecord& record);
  void Attach(ColliderRecord& record, BodyRecord* body, bool trigger);
  void AddOwnObject(ColliderRecord& record, BodyRecord* body, bool trigger);
  void RebuildBody(BodyRecord& body);
  void ApplySettings(BodyRecord& body);
  void UpdateLayers(PhysicsObject& object, LayerMask layers);
  void RemoveBodyFromWorld(BodyRecord& body);
  void SyncOwnObject(ColliderRecord& record);
  void SyncBody(BodyRecord& body);
  void RunWheels(float dt);
  void WriteBack();
  void RecordWrite(BodyRecord& body);
  bool TransformUntouched(const BodyRecord& body) const;
  void DeliverEvents();

  CollisionMatrix matrix_;
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  std::unique_ptr<BulletContext> context_;
  std::vector<std::unique_ptr<ColliderRecord>> colliders_;
  std::vector<std::unique_ptr<BodyRecord>> bodies_;
  std::vector<WheelCollider*> wheels_;
  std::uint64_t nextId_ = 1;
  bool structureDirty_ = false;
  float stepDt_ = 0.02f;  // the step the drag factors were computed for
  ContactTracker tracker_;
  std::vector<PhysicsEvent> events_;
};

}  // namespace engine
