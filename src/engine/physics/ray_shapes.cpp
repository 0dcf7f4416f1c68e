#include "engine/physics/ray_shapes.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
RayShapeResult RayBox(const btBoxShape& box, const btTransform& world, const btVector3& from, const btVector3& to,
                      btScalar& fraction, btVector3& normal) {
  btVector3 half = box.getHalfExtentsWithMargin();
  btVector3 o = world.invXform(from);
  btVector3 d = world.invXform(to) - o;
  btScalar enter = 0, leave = 1;
  int face = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) < btScalar(1e-12)) {
      if (o[i] < -half[i] || o[i] > half[i]) return RayShapeResult::Miss;
      continue;
    }
    btScalar a = (-half[i] - o[i]) / d[i];
    btScalar b = (half[i] - o[i]) / d[i];
    if (a > b) std::swap(a, b);
    if (a > enter) {
      enter = a;
      face = i;
    }
    leave = std::min(leave, b);
    if (enter > leave) return RayShapeResult::Miss;
  }
  if (face < 0) return RayShapeResult::Miss;  // starts inside
  btVector3 local(0, 0, 0);
  local[face] = d[face] > 0 ? -1 : 1;
  fraction = enter;
  normal = world.getBasis() * local;
  return RayShapeResult::Hit;
}

RayShapeResult RaySphere(const btSphereShape& sphere, const btTransform& world, const btVector3& from,
                         const btVector3& to, btScalar& fraction, btVector3& normal) {
  btVector3 d = to - from;
  btVector3 m = from - world.getOrigin();
  btScalar r = sphere.getRadius();
  btScalar c = m.dot(m) - r * r;
  if (c <= 0) return RayShapeResult::Miss;  // starts inside
  btScalar a = d.dot(d);
  btScalar b = m.dot(d);
  btScalar disc = b * b - a * c;
  if (b >= 0 || disc < 0 || a <= 0) return RayShapeResult::Miss;
  btScalar t = (-b - std::sqrt(disc)) / a;
  if (t > 1) return RayShapeResult::Miss;
  fraction = t;
  normal = (m + d * t).normalized();
  return RayShapeResult::Hit;
}
}  // namespace

RayShapeResult RayTestPrimitive(const btCollisionShape& shape, const btTransform& world, const btVector3& from,
                                const btVector3& to, btScalar& fraction, btVector3& normal) {
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      return RayBox(static_cast<const btBoxShape&>(shape), world, from, to, fraction, normal);
    case SPHERE_SHAPE_PROXYTYPE:
      return RaySphere(static_cast<const btSphereShape&>(shape), world, from, to, fraction, normal);
    default:
      return RayShapeResult::Unsupported;
  }
}

}  // namespace engine
