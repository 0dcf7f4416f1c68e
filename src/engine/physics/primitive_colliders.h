#pragma once

#include "engine/physics/collider.h"

namespace engine {

// The primitive shapes, each placed at `center` in its object's local space.
class PrimitiveCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void setCenter(const Vector3& value) { SetShapeValue(center_, value); }

 private:
  Vector3 center_{0.0f};
};

// A box; `size` is the full edge lengths.
class BoxCollider : public PrimitiveCollider {
 public:
  Vector3 size() const { return size_; }
  void setSize(const Vector3& value) { SetShapeValue(size_, value); }

  ShapeDesc Describe() const override { return {.kind = ShapeKind::Box, .center = center(), .size = size_}; }

 private:
  Vector3 size_{1.0f};
};

// A sphere; a non-uniform scale uses its largest axis.
class SphereCollider : public PrimitiveCollider {
 public:
  float radius() const { return radius_; }
  void setRadius(float value) { SetShapeValue(radius_, value); }

  ShapeDesc Describe() const override { return {.kind = ShapeKind::Sphere, .center = center(), .radius = radius_}; }

 private:
  float radius_ = 0.5f;
};

// A capsule along one local axis (`direction` 0 x, 1 y, 2 z; others read as 1); `height` is
// end to end, caps included.
class CapsuleCollider : public PrimitiveCollider {
 public:
  float radius() const { return radius_; }
  void setRadius(float value) { SetShapeValue(radius_, value); }
  float height() const { return height_; }
  void setHeight(float value) { SetShapeValue(height_, value); }
  int direction() const { return direction_; }
  void setDirection(int value) { SetShapeValue(direction_, value < 0 || value > 2 ? 1 : value); }

  ShapeDesc Describe() const override {
    return {.kind = ShapeKind::Capsule, .center = center(), .radius = radius_, .height = height_, .direction = direction_};
  }

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
