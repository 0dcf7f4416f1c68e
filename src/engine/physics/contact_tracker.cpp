#include "engine/physics/contact_tracker.h"

#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"

namespace engine {

namespace {
using Key = std::pair<std::uint64_t, std::uint64_t>;

Key MakeKey(std::uint64_t x, std::uint64_t y) { return x < y ? Key{x, y} : Key{y, x}; }

// Velocity of a point moving with an object, as it was before the step.
Vector3 PreStepVelocity(const PhysicsObject& object, const Vector3& point) {
  return object.owner && object.kind != ObjectKind::Static ? object.owner->PreStepVelocityAt(point) : Vector3(0.0f);
}

// Collects the collider pairs that overlap between two objects, resolving compound parts.
struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
  std::set<std::pair<const ColliderRecord*, const ColliderRecord*>> pairs;

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    if (point.getDistance() > 0) return 0;
    const PhysicsObject* o0 = InfoOf(w0->getCollisionObject());
    const PhysicsObject* o1 = InfoOf(w1->getCollisionObject());
    const ColliderRecord* c0 = o0 ? o0->ColliderAt(index0) : nullptr;
    const ColliderRecord* c1 = o1 ? o1->ColliderAt(index1) : nullptr;
    if (c0 && c1 && c0 != c1) pairs.emplace(c0, c1);
    return 0;
  }
};
}  // namespace

void ContactTracker::Collect(btCollisionWorld& world, std::vector<PhysicsEvent>& events) {
  CollectTriggers(world, events);
  CollectCollisions(world, events);
}

void ContactTracker::CollectTriggers(btCollisionWorld& world, std::vector<PhysicsEvent>& events) {
  std::map<Key, TriggerPair> now;
  btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    auto* objectA = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
    auto* objectB = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
    const PhysicsObject* a = InfoOf(objectA);
    const PhysicsObject* b = InfoOf(objectB);
    if (!a || !b || !(a->trigger || b->trigger)) continue;
    OverlapCollector overlaps;
    world.contactPairTest(objectA, objectB, overlaps);
    for (const auto& [c0, c1] : overlaps.pairs) {
      const ColliderRecord* lo = c0->id < c1->id ? c0 : c1;
      const ColliderRecord* hi = lo == c0 ? c1 : c0;
      now.emplace(Key{lo->id, hi->id}, TriggerPair{lo->collider, hi->collider});
    }
  }
  for (const auto& [key, pair] : triggers_) {
    if (!now.count(key) && pair.a && pair.b) {
      PhysicsEvent e;
      e.type = PhysicsEvent::Type::TriggerExit;
      e.a = pair.a;
      e.b = pair.b;
      events.push_back(std::move(e));
    }
  }
  for (const auto& [key, pair] : now) {
    if (!triggers_.count(key)) {
      PhysicsEvent e;
      e.type = PhysicsEvent::Type::TriggerEnter;
      e.a = pair.a;
      e.b = pair.b;
      events.push_back(std::move(e));
    }
  }
  triggers_ = std::move(now);
}

void ContactTracker::CollectCollisions(btCollisionWorld& world, std::vector<PhysicsEvent>& events) {
  std::set<Key> touchingObjects;
  std::map<Key, std::size_t> fresh;  // collider pair -> index of its new event
  btDispatcher* dispatcher = world.getDispatcher();
  for (int m = 0; m < dispatcher->getNumManifolds(); ++m) {
    btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
    if (manifold->getNumContacts() == 0) continue;
    const PhysicsObject* o0 = InfoOf(manifold->getBody0());
    const PhysicsObject* o1 = InfoOf(manifold->getBody1());
    if (!o0 || !o1 || o0->trigger || o1->trigger) continue;
    if (o0->kind != ObjectKind::Dynamic && o1->kind != ObjectKind::Dynamic) continue;
    Key objects = MakeKey(o0->id, o1->id);
    touchingObjects.insert(objects);
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      if (point.getDistance() > kEnterDistance) continue;
      const ColliderRecord* c0 = o0->ColliderAt(point.m_index0);
      const ColliderRecord* c1 = o1->ColliderAt(point.m_index1);
      if (!c0 || !c1) continue;
      Key colliders = MakeKey(c0->id, c1->id);
      if (collisions_.count(colliders) && !fresh.count(colliders)) continue;  // already touching
      bool zeroIsA = c0->id < c1->id;
      Vector3 onA = FromBullet(zeroIsA ? point.m_positionWorldOnA : point.m_positionWorldOnB);
      Vector3 onB = FromBullet(zeroIsA ? point.m_positionWorldOnB : point.m_positionWorldOnA);
      // Bullet's normal points from body 1 towards body 0.
      Vector3 normal = FromBullet(point.m_normalWorldOnB) * (zeroIsA ? 1.0f : -1.0f);
      PhysicsEvent::Point contact{0.5f * (onA + onB), normal, point.getDistance()};
      auto found = fresh.find(colliders);
      if (found != fresh.end()) {
        events[found->second].points.push_back(contact);
        continue;
      }
      PhysicsEvent e;
      e.type = PhysicsEvent::Type::CollisionEnter;
      e.a = zeroIsA ? c0->collider : c1->collider;
      e.b = zeroIsA ? c1->collider : c0->collider;
      e.points.push_back(contact);
      e.velocityA = PreStepVelocity(zeroIsA ? *o0 : *o1, contact.point);
      e.velocityB = PreStepVelocity(zeroIsA ? *o1 : *o0, contact.point);
      fresh.emplace(colliders, events.size());
      collisions_[colliders] = objects;
      events.push_back(std::move(e));
    }
  }
  for (auto it = collisions_.begin(); it != collisions_.end();) {
    it = touchingObjects.count(it->second) ? std::next(it) : collisions_.erase(it);
  }
}

void ContactTracker::Forget(std::uint64_t colliderId) {
  std::erase_if(triggers_, [&](const auto& entry) {
    return entry.first.first == colliderId || entry.first.second == colliderId;
  });
  std::erase_if(collisions_, [&](const auto& entry) {
    return entry.first.first == colliderId || entry.first.second == colliderId;
  });
}

void ContactTracker::Clear() {
  triggers_.clear();
  collisions_.clear();
}

}  // namespace engine
