#pragma once

// Internal to the physics layer: what the physics world keeps for each collider and body.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/pose.h"
#include "engine/physics/rigidbody.h"

namespace engine {

class WheelCollider;
struct BodyRecord;
struct ColliderRecord;

enum class ObjectKind : std::uint8_t { Static, Kinematic, Dynamic };

// What a Bullet collision object stands for; every object's user pointer is one of these.
struct PhysicsObject {
  virtual ~PhysicsObject() = default;

  std::uint64_t id = 0;  // unique for the life of the process
  ObjectKind kind = ObjectKind::Static;
  bool trigger = false;
  bool solid = false;                  // has a shape that takes part in contacts
  LayerMask layerBits = 1;             // layers of its colliders
  LayerMask collideMask = Layers::All; // layers colliding with at least one of those
  const BodyRecord* owner = nullptr;   // the body it moves with (itself for a body)

  // The collider behind a contact or hit; childIndex picks the part of a compound body.
  virtual const ColliderRecord* ColliderAt(int childIndex) const = 0;
};

// Bullet geometry of one collider, with the data it points into.
struct ShapeStorage {
  std::unique_ptr<btCollisionShape> shape;  // null: the collider has no usable geometry
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> mesh;
  Vector3 center{0.0f};  // shape centre in the collider's object, before scale
  Vector3 scale{1.0f};   // the object scale the shape was built for
  float volume = 0;      // for splitting a body's mass over its colliders
};

struct ColliderRecord final : PhysicsObject {
  Collider* collider = nullptr;
  int layer = 0;
  ShapeStorage shape;
  bool shapeDirty = true;
  bool shapeForBody = false;  // built as a body part (triangle meshes become hulls)
  HierarchyKey hierarchy;

  // Where it is: a part of `body` (childIndex >= 0), a trigger moving with `body`, or static.
  bool placed = false;
  bool placedTrigger = false;
  BodyRecord* body = nullptr;
  int childIndex = -1;
  std::unique_ptr<btCollisionObject> object;  // own object: static colliders and triggers
  bool inWorld = false;
  WorldPlacement placement;  // own object: last synced world placement; part: relative to the body
  // Static: the Transform::changeClock() reading when its placement and hierarchy were last read.
  std::uint64_t checkedAt = 0;

  const ColliderRecord* ColliderAt(int) const override { return this; }
  // World pose of the shape for an object placement.
  Pose ShapePose(const WorldPlacement& p) const {
    return {p.pose.Apply(p.scale * shape.center), p.pose.rotation};
  }
};

struct BodyRecord final : PhysicsObject {
  Rigidbody* rigidbody = nullptr;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btSphereShape> placeholder;  // the shape of a body without solid colliders
  std::vector<ColliderRecord*> children;       // compound part i is children[i]
  std::vector<ColliderRecord*> triggers;       // trigger colliders moving with the body
  std::vector<WheelCollider*> wheels;
  Pose offset;  // from the object's frame to the body frame (centre of mass, principal axes)
  Vector3 inertia{1.0f};
  bool rebuild = true;
  bool inWorld = false;
  int depth = 0;  // in the hierarchy: parents write their pose first

  // The last local pose written to the transform, to tell code moves from our own writes.
  bool written = false;
  Vector3 writtenPosition{0.0f};
  Quaternion writtenRotation{1, 0, 0, 0};
  // Physics poses of the last two steps, for interpolation.
  Pose previous, current;
  bool drawn = false;  // the transform shows an interpolated pose
  std::optional<Pose> kinematicTarget;
  // State before the step, for the relative velocity of new contacts.
  Vector3 preLinear{0.0f}, preAngular{0.0f}, preCenter{0.0f};
  btTransform preTransform = btTransform::getIdentity();  // of the Bullet body

  const ColliderRecord* ColliderAt(int childIndex) const override {
    if (children.empty()) return nullptr;
    if (childIndex < 0 || childIndex >= static_cast<int>(children.size())) return children.front();
    return children[static_cast<std::size_t>(childIndex)];
  }
  Vector3 PreStepVelocityAt(const Vector3& point) const {
    return preLinear + glm::cross(preAngular, point - preCenter);
  }
};

inline const PhysicsObject* InfoOf(const btCollisionObject* object) {
  return object ? static_cast<const PhysicsObject*>(object->getUserPointer()) : nullptr;
}

}  // namespace engine
