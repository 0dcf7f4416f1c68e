#include "engine/physics/bullet_context.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

namespace engine {

namespace {
// The matrix of the live context, for Bullet's global part filters.
const CollisionMatrix* gMatrix = nullptr;

const ColliderRecord* RecordOf(const btCollisionShape* shape) {
  return shape ? static_cast<const ColliderRecord*>(shape->getUserPointer()) : nullptr;
}

// Parts of compound bodies meet only when their own layers collide.
bool PartsInteract(const btCollisionShape* a, const btCollisionShape* b) {
  const ColliderRecord* ra = RecordOf(a);
  const ColliderRecord* rb = RecordOf(b);
  return !ra || !rb || !gMatrix || gMatrix->Collide(ra->layer, rb->layer);
}

btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return 0.5f * (a->getFriction() + b->getFriction());
}

btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return 0.5f * (a->getRestitution() + b->getRestitution());
}

class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const PhysicsObject* a = InfoOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const PhysicsObject* b = InfoOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    return a && b && ObjectsInteract(*a, *b);
  }
};

// Bounds are refreshed each step for the objects that move by physics only: a static object's
// bounds are set when it is added and whenever the physics world moves it, so the thousands of
// a big map cost nothing while they stand still (and rest in the broadphase's fixed set).
class EngineDynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void updateAabbs() override {
    BT_PROFILE("updateAabbs");
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
      btCollisionObject* object = m_collisionObjects[i];
      if (!object->isStaticObject() && object->isActive()) updateSingleAabb(object);
    }
  }
};

// The step's narrow phase skips trigger pairs: the contact tracker tests those itself.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  const PhysicsObject* a = InfoOf(static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject));
  const PhysicsObject* b = InfoOf(static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject));
  if (a && b && (a->trigger || b->trigger)) return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}
}  // namespace

bool ObjectsInteract(const PhysicsObject& a, const PhysicsObject& b) {
  if (a.owner && a.owner == b.owner) return false;
  if (!(a.trigger || a.solid) || !(b.trigger || b.solid)) return false;
  if (!(a.layerBits & b.collideMask)) return false;
  if (a.trigger || b.trigger) return a.kind != ObjectKind::Static || b.kind != ObjectKind::Static;
  return a.kind == ObjectKind::Dynamic || b.kind == ObjectKind::Dynamic;
}

BulletContext::BulletContext(const CollisionMatrix& matrix)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<PairFilter>()) {
  world_ = std::make_unique<EngineDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                     configuration_.get());
  dispatcher_->setNearCallback(&NearCallback);
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  // Static colliders refresh their bounds only when they move (see EngineDynamicsWorld).
  world_->setForceUpdateAllAabbs(false);
  gMatrix = &matrix;
  gCompoundChildShapePairCallback = &PartsInteract;
  gCompoundCompoundChildShapePairCallback = &PartsInteract;
  gCalculateCombinedFrictionCallback = &AverageFriction;
  gCalculateCombinedRestitutionCallback = &AverageRestitution;
}

BulletContext::~BulletContext() {
  world_.reset();
  gMatrix = nullptr;
  gCompoundChildShapePairCallback = nullptr;
  gCompoundCompoundChildShapePairCallback = nullptr;
}

}  // namespace engine
