#pragma once

// Internal to the physics layer: conversions between the engine's math types and Bullet's.

#include <LinearMath/btTransform.h>

#include "engine/physics/pose.h"

namespace engine {

inline btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform ToBullet(const Pose& p) { return btTransform(ToBullet(p.rotation), ToBullet(p.position)); }
inline Pose FromBullet(const btTransform& t) { return {FromBullet(t.getOrigin()), FromBullet(t.getRotation())}; }

}  // namespace engine
