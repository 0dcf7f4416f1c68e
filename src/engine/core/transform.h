#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

// Position, rotation and scale of an object relative to its parent, and its place among its
// parent's children. The hierarchy itself is owned by the objects (see GameObject).
class Transform : public Object {
 public:
  explicit Transform(GameObject* owner) : gameObject_(owner) { Touch(); }
  ~Transform() override = default;

  GameObject* gameObject() const { return gameObject_; }

  // Hierarchy.
  Transform* parent() const;
  // Moves this object under a new parent (null: the root of its scene), keeping its world pose
  // when worldPositionStays, otherwise keeping its local values.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  Transform* Find(std::string_view path) const;  // child path, names joined by '/'
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  Transform* root() const;
  bool IsChildOf(const Transform* other) const;

  // Local pose.
  Vector3 localPosition() const { return localPosition_; }
  void setLocalPosition(const Vector3& p) {
    localPosition_ = p;
    Touch();
  }
  Quaternion localRotation() const { return localRotation_; }
  void setLocalRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(q);
    Touch();
  }
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(const Vector3& s) {
    localScale_ = s;
    Touch();
  }
  Vector3 localEulerAngles() const { return QuaternionToEuler(localRotation_); }
  void setLocalEulerAngles(const Vector3& e) {
    localRotation_ = EulerToQuaternion(e);
    Touch();
  }

  // World pose.
  Vector3 position() const;
  void setPosition(const Vector3& p);
  Quaternion rotation() const;
  void setRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return QuaternionToEuler(rotation()); }
  void setEulerAngles(const Vector3& e) { setRotation(EulerToQuaternion(e)); }
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
  Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
  Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

  Matrix4 localToWorldMatrix() const;
  Matrix4 worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const;
  Vector3 InverseTransformDirection(const Vector3& d) const;

  void Translate(const Vector3& delta, Space space = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
  void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& target, const Vector3& worldUp = Vector3(0, 1, 0));

  // Change stamps, so that a watcher (the physics world's static colliders) can tell cheaply
  // whether a world pose may have moved: a clock that advances with every change of any
  // transform's local position, rotation, scale or parent, and when this one last changed.
  static std::uint64_t changeClock() { return changeClock_; }
  std::uint64_t changedAt() const { return changedAt_; }
  // Whether this transform or one above it changed after `stamp`, a changeClock() reading.
  bool ChangedSince(std::uint64_t stamp) const;

 private:
  void Touch() { changedAt_ = ++changeClock_; }

  inline static std::uint64_t changeClock_ = 0;
  std::uint64_t changedAt_ = 0;
  GameObject* gameObject_;
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
