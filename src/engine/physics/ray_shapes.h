#pragma once

// Internal to the physics layer: exact ray tests against boxes and spheres, the shapes most
// colliders are. (Bullet's general convex ray test iterates, and costs several times more.)

#include <btBulletCollisionCommon.h>

namespace engine {

enum class RayShapeResult { Miss, Hit, Unsupported };

// The ray runs from `from` (fraction 0) to `to` (fraction 1). A ray starting inside the shape
// misses it. On a hit, fraction and the outward surface normal are set.
RayShapeResult RayTestPrimitive(const btCollisionShape& shape, const btTransform& world, const btVector3& from,
                                const btVector3& to, btScalar& fraction, btVector3& normal);

}  // namespace engine
