#pragma once

#include <cstddef>

#include "engine/core/coroutine.h"
#include "engine/core/object.h"

namespace engine {

class Collider;
class GameObject;
class Transform;
struct Collision;

// A behaviour attached to a GameObject. The frame loop calls, in this order: Awake when created
// (or when its object first becomes active), OnEnable whenever it becomes active and enabled,
// Start before its first Update, then Update, FixedUpdate (each physics step) and LateUpdate
// every frame while active and enabled, OnDisable when it stops being so, OnDestroy when removed.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool value);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  // Physics callbacks, after the physics step that found the change (engine/physics).
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}

  // Starts a routine owned by this component. It runs at once up to its first wait, and is
  // stopped when the object is destroyed, and when it is deactivated unless `life` holds it
  // (see RoutineLife). Refused (with a warning) while the object is inactive.
  CoroutineHandle StartCoroutine(Coroutine routine, RoutineLife life = RoutineLife::EndsWhenInactive);
  void StopCoroutine(CoroutineHandle handle);
  void StopAllCoroutines();

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool onEnableCalled_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool pending_ = false;  // created inside a build that has not ended yet
  std::size_t registryIndex_ = 0;
};

}  // namespace engine
