#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

namespace engine {

struct ColliderRecord;

enum class ShapeKind { Box, Sphere, Capsule, ConvexMesh, TriangleMesh };

// The geometry a collider asks the physics world for, in its object's local units (the
// object's scale is applied on top).
struct ShapeDesc {
  ShapeKind kind = ShapeKind::Box;
  Vector3 center{0.0f};
  Vector3 size{1.0f};  // box: full edge lengths
  float radius = 0.5f; // sphere, capsule
  float height = 2.0f; // capsule: end to end, caps included
  int direction = 1;   // capsule axis: 0 x, 1 y, 2 z
  const std::vector<Vector3>* positions = nullptr;        // meshes
  const std::vector<std::uint32_t>* indices = nullptr;    // triangle meshes: three per triangle
};

// A shape in the physics world. Colliders on an object with a Rigidbody, or on any object
// below one, belong to that body (the nearest one up the hierarchy) and move with it; colliders
// without a body are static. A trigger collider does not push anything: it reports what enters
// and leaves it (OnTriggerEnter / OnTriggerExit on the components of both objects). Collision
// layers come from GameObject::layer (see Physics::IgnoreLayerCollision).
//
// A collider takes part while its object is active and the collider is enabled. Changes of
// shape, trigger flag, material, layer, hierarchy or scale take effect at the next physics step
// or query.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool value);

  const PhysicMaterial& material() const { return material_; }
  void setMaterial(const PhysicMaterial& value);

  // The body this collider belongs to, or null when it is static.
  Rigidbody* attachedRigidbody() const;

  virtual ShapeDesc Describe() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Subclasses call this when their geometry changes.
  void MarkShapeDirty();
  // Stores a geometry value, rebuilding the shape only when it really changed.
  template <class T>
  void SetShapeValue(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkShapeDirty();
  }

 private:
  friend class PhysicsWorld;
  ColliderRecord* record_ = nullptr;
  bool isTrigger_ = false;
  PhysicMaterial material_;
};

}  // namespace engine
