// The query half of PhysicsWorld: rays, swept spheres and overlaps.

#include <algorithm>
#include <map>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/ray_shapes.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {
// Longer queries are cut to this (metres), so Bullet's fractions keep their precision.
constexpr float kMaxQueryDistance = 5000.0f;

// What a query accepts, first per physics object (cheap), then per collider.
struct QueryRules {
  const QueryFilter& filter;
  bool triggers;

  explicit QueryRules(const QueryFilter& f)
      : filter(f),
        triggers(f.triggers == QueryTriggerInteraction::UseGlobal ? Physics::queriesHitTriggers
                                                                   : f.triggers == QueryTriggerInteraction::Collide) {}

  bool AcceptObject(const btCollisionObject* object) const {
    const PhysicsObject* o = InfoOf(object);
    if (!o || (o->trigger ? !triggers : !o->solid)) return false;
    if (!(o->layerBits & filter.layerMask)) return false;
    return !(filter.ignoreBody && o->owner && o->owner->rigidbody == filter.ignoreBody);
  }
  bool AcceptProxy(const btBroadphaseProxy* proxy) const {
    return AcceptObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  // The collider behind a hit on an object, or null when the filter rejects it.
  Collider* Resolve(const btCollisionObject* object, int part) const {
    const PhysicsObject* o = InfoOf(object);
    const ColliderRecord* c = o ? o->ColliderAt(part) : nullptr;
    if (!c || !(filter.layerMask & Layers::Bit(c->layer))) return nullptr;
    if (std::find(filter.ignore.begin(), filter.ignore.end(), c->collider) != filter.ignore.end()) return nullptr;
    return c->collider;
  }
};

// The part of a compound body Bullet reports a hit on (for other objects it does not matter).
int PartOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

btVector3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorldSpace) {
  btVector3 n = inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
  return n.fuzzyZero() ? n : n.normalized();
}

struct Found {
  float fraction = 1;
  Vector3 normal{0.0f};
  Vector3 point{0.0f};
  Collider* collider = nullptr;
};

// The objects whose bounds a ray crosses, as far as the filter lets them through.
struct RayCandidates final : btBroadphaseRayCallback {
  RayCandidates(const QueryRules& r, const btVector3& from, const btVector3& to) : rules(r) {
    btVector3 direction = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = direction.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    if (rules.AcceptProxy(proxy)) objects.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  const QueryRules& rules;
  std::vector<btCollisionObject*> objects;
};

// Bullet's own ray test, for the shapes RayTestPrimitive leaves to it.
struct SingleShapeRay final : btCollisionWorld::RayResultCallback {
  explicit SingleShapeRay(const btTransform& t) : transform(t) {
    // The default convex ray test stops up to millimetres short of the surface, varying from
    // ray to ray; the GJK cast is exact, which a suspension needs.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    if (r.m_hitFraction < m_closestHitFraction) {
      m_closestHitFraction = r.m_hitFraction;
      m_collisionObject = r.m_collisionObject;
      btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal : transform.getBasis() * r.m_hitNormalLocal;
      normal = n.fuzzyZero() ? n : n.normalized();
    }
    return m_closestHitFraction;
  }
  const btTransform& transform;
  btVector3 normal{0, 0, 0};
};

// Casts a ray and hands every accepted hit (collider, fraction, normal) to `report`, at most one
// per collider and shape.
template <class Report>
void CastRay(btCollisionWorld& world, const QueryRules& rules, const btVector3& from, const btVector3& to,
             Report&& report) {
  RayCandidates candidates(rules, from, to);
  world.getBroadphase()->rayTest(from, to, candidates);
  auto test = [&](btCollisionObject* object, const btCollisionShape& shape, const btTransform& transform,
                  Collider* collider) {
    btScalar fraction = 1;
    btVector3 normal(0, 0, 0);
    RayShapeResult result = RayTestPrimitive(shape, transform, from, to, fraction, normal);
    if (result == RayShapeResult::Unsupported) {
      SingleShapeRay single(transform);
      btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                      btTransform(btQuaternion::getIdentity(), to), object, &shape, transform, single);
      if (!single.hasHit()) return;
      fraction = single.m_closestHitFraction;
      normal = single.normal;
    } else if (result == RayShapeResult::Miss) {
      return;
    }
    report(collider, static_cast<float>(fraction), FromBullet(normal));
  };
  for (btCollisionObject* object : candidates.objects) {
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape->isCompound()) {
      const auto* compound = static_cast<const btCompoundShape*>(shape);
      for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        if (Collider* collider = rules.Resolve(object, i)) {
          test(object, *compound->getChildShape(i), object->getWorldTransform() * compound->getChildTransform(i),
               collider);
        }
      }
    } else if (Collider* collider = rules.Resolve(object, -1)) {
      test(object, *shape, object->getWorldTransform(), collider);
    }
  }
}

// Swept spheres: the nearest accepted hit, passing through what overlapped at the start.
struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
  SweepCollector(const QueryRules& r, const std::vector<Collider*>& s) : rules(r), startOverlaps(s) {}
  const QueryRules& rules;
  const std::vector<Collider*>& startOverlaps;
  Found nearest;

  bool needsCollision(btBroadphaseProxy* proxy) const override { return rules.AcceptProxy(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    Collider* collider = rules.Resolve(r.m_hitCollisionObject, PartOf(r.m_localShapeInfo));
    if (!collider || std::find(startOverlaps.begin(), startOverlaps.end(), collider) != startOverlaps.end()) {
      return m_closestHitFraction;
    }
    nearest = {r.m_hitFraction, FromBullet(WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorldSpace)),
               FromBullet(r.m_hitPointLocal), collider};
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }
};

// Overlaps of a probe object: every accepted collider whose surface it crosses.
struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
  OverlapCollector(const QueryRules& r, const btCollisionObject* p, std::vector<Collider*>& o)
      : rules(r), probe(p), out(o) {}
  const QueryRules& rules;
  const btCollisionObject* probe;
  std::vector<Collider*>& out;

  bool needsCollision(btBroadphaseProxy* proxy) const override { return rules.AcceptProxy(proxy); }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    if (point.getDistance() > 0) return 0;
    bool probeFirst = w0->getCollisionObject() == probe;
    Collider* collider = rules.Resolve(probeFirst ? w1->getCollisionObject() : w0->getCollisionObject(),
                                       probeFirst ? index1 : index0);
    if (collider && std::find(out.begin(), out.end(), collider) == out.end()) out.push_back(collider);
    return 0;
  }
};

// A normalised direction and a usable length, or false for a query that cannot hit anything.
bool PrepareRay(const Vector3& direction, float maxDistance, Vector3& unit, float& length) {
  float size = glm::length(direction);
  if (!(size > 1e-12f) || !(maxDistance > 0.0f)) return false;
  unit = direction / size;
  length = std::min(maxDistance, kMaxQueryDistance);
  return true;
}

RaycastHit MakeHit(const Vector3& origin, const Vector3& unit, float length, const Found& f, bool hasPoint) {
  RaycastHit hit;
  hit.distance = f.fraction * length;
  hit.point = hasPoint ? f.point : origin + unit * hit.distance;
  hit.normal = f.normal;
  hit.collider = f.collider;
  return hit;
}
}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           const QueryFilter& filter, RaycastHit& hit) {
  Vector3 unit;
  float length;
  if (!PrepareRay(direction, maxDistance, unit, length)) return false;
  Found nearest;
  CastRay(bullet(), QueryRules(filter), ToBullet(origin), ToBullet(origin + unit * length),
          [&](Collider* collider, float fraction, const Vector3& normal) {
            if (!nearest.collider || fraction < nearest.fraction) nearest = {fraction, normal, Vector3(0.0f), collider};
          });
  if (!nearest.collider) return false;
  hit = MakeHit(origin, unit, length, nearest, false);
  return true;
}

void PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                              const QueryFilter& filter, std::vector<RaycastHit>& hits) {
  hits.clear();
  Vector3 unit;
  float length;
  if (!PrepareRay(direction, maxDistance, unit, length)) return;
  std::map<Collider*, Found> each;
  CastRay(bullet(), QueryRules(filter), ToBullet(origin), ToBullet(origin + unit * length),
          [&](Collider* collider, float fraction, const Vector3& normal) {
            auto [it, added] = each.emplace(collider, Found{fraction, normal, Vector3(0.0f), collider});
            if (!added && fraction < it->second.fraction) it->second = {fraction, normal, Vector3(0.0f), collider};
          });
  for (const auto& [collider, found] : each) hits.push_back(MakeHit(origin, unit, length, found, false));
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              const QueryFilter& filter, RaycastHit& hit) {
  if (!(radius > 0.0f)) return Raycast(origin, direction, maxDistance, filter, hit);
  Vector3 unit;
  float length;
  if (!PrepareRay(direction, maxDistance, unit, length)) return false;
  std::vector<Collider*> startOverlaps;
  OverlapSphere(origin, radius, filter, startOverlaps);
  QueryRules rules(filter);
  SweepCollector collector(rules, startOverlaps);
  btSphereShape sphere(radius);
  btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
  btTransform to(btQuaternion::getIdentity(), ToBullet(origin + unit * length));
  bullet().convexSweepTest(&sphere, from, to, collector);
  if (!collector.nearest.collider) return false;
  hit = MakeHit(origin, unit, length, collector.nearest, true);
  return true;
}

void PhysicsWorld::OverlapSphere(const Vector3& center, float radius, const QueryFilter& filter,
                                 std::vector<Collider*>& out) {
  out.clear();
  if (!(radius > 0.0f)) return;
  QueryRules rules(filter);
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
  OverlapCollector collector(rules, &probe, out);
  bullet().contactTest(&probe, collector);
}

}  // namespace engine
