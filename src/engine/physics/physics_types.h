#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// How AddForce and its relatives treat their vector.
enum class ForceMode {
  Force,          // newtons, spread over the next physics step (depends on mass)
  Acceleration,   // metres per second squared over the next step (ignores mass)
  Impulse,        // newton seconds, at once (depends on mass)
  VelocityChange  // metres per second, at once (ignores mass)
};

// World axes along which a body may not move or about which it may not turn. Combine with |.
enum class RigidbodyConstraints : std::uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) == static_cast<std::uint32_t>(flag);
}

// Whether the drawn pose of a body is blended between its last two physics steps.
enum class RigidbodyInterpolation { None, Interpolate };

// Whether a query reports trigger colliders; UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// A set of layers, bit n standing for GameObject::layer n.
using LayerMask = std::uint32_t;

struct Layers {
  static constexpr int Count = 32;
  static constexpr LayerMask All = 0xFFFFFFFFu;
  static constexpr int IgnoreRaycast = 2;  // the layer that queries skip unless asked
  static constexpr LayerMask DefaultRaycast = ~(1u << IgnoreRaycast);
  static constexpr LayerMask Bit(int layer) { return 1u << layer; }
};

// Surface properties of a collider. Two touching surfaces use the average of their values.
struct PhysicMaterial {
  float friction = 0.6f;
  float bounciness = 0.0f;  // 0 no bounce .. 1 keeps all of the approach speed
};

inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

// What a query may hit.
struct QueryFilter {
  LayerMask layerMask = Layers::DefaultRaycast;
  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
  // Colliders the query passes through (the camera skips the car it follows).
  std::vector<const Collider*> ignore;
  // Every collider attached to this body is passed through as well.
  const Rigidbody* ignoreBody = nullptr;
};

// The first thing a ray or a swept sphere met. The pointers are valid until objects change.
struct RaycastHit {
  Vector3 point{0.0f};   // on the surface that was hit
  Vector3 normal{0.0f};  // of that surface, pointing back towards the query
  float distance = 0;    // from the origin to the point (a sphere: how far its centre travelled)
  Collider* collider = nullptr;

  Rigidbody* rigidbody() const;
  // Of the collider's body when it has one, else of the collider.
  Transform* transform() const;
};

// One point where two colliders touch, seen from the receiving collider.
struct ContactPoint {
  Vector3 point{0.0f};
  Vector3 normal{0.0f};  // pointing from the other collider towards this one
  float separation = 0;  // negative while the surfaces overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// A new contact, as OnCollisionEnter receives it. Everything names the OTHER side.
struct Collision {
  Collider* collider = nullptr;     // the other collider
  Rigidbody* rigidbody = nullptr;   // its body, or null for a static collider
  GameObject* gameObject = nullptr; // its body's object if it has a body, else its own object
  Transform* transform = nullptr;   // of gameObject
  // Velocity of the other side minus this side at the first contact, just before the step.
  Vector3 relativeVelocity{0.0f};
  std::vector<ContactPoint> contacts;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
  // The tag of the other collider's own object.
  bool CompareTag(std::string_view tag) const;
};

}  // namespace engine
