#pragma once

#include "engine/core/math.h"

namespace engine {

class Transform;

// A rigid placement: rotation, then translation.
struct Pose {
  Vector3 position{0.0f};
  Quaternion rotation{1, 0, 0, 0};

  Vector3 Apply(const Vector3& p) const { return position + rotation * p; }
  Pose operator*(const Pose& local) const { return {Apply(local.position), rotation * local.rotation}; }
  Pose Inverse() const {
    Quaternion inv = glm::inverse(rotation);
    return {inv * -position, inv};
  }
  bool operator==(const Pose&) const = default;
};

// World pose and scale of a transform, composed in one walk up the hierarchy (shear from
// rotated non-uniform parents is ignored, as everywhere in the physics layer).
struct WorldPlacement {
  Pose pose;
  Vector3 scale{1.0f};
  bool operator==(const WorldPlacement&) const = default;
};
WorldPlacement ReadWorldPlacement(const Transform* transform);
// The pose of a transform relative to an ancestor's (unscaled) frame, and its world scale.
WorldPlacement ReadPlacementWithin(const Transform* transform, const Transform* ancestor);

// Where a transform hangs in its hierarchy, to notice re-parenting cheaply.
struct HierarchyKey {
  const Transform* parent = nullptr;
  const Transform* root = nullptr;
  int depth = 0;
  static HierarchyKey Of(const Transform* transform);
  bool operator==(const HierarchyKey&) const = default;
};

// Moves a transform to a world pose, keeping its scale.
void WriteWorldPose(Transform* transform, const Pose& pose);

Pose Interpolate(const Pose& from, const Pose& to, float t);

}  // namespace engine
