#include "engine/physics/fast_body_sweep.h"

#include "engine/physics/bullet_context.h"

namespace engine {

namespace {

// The earliest surface a swept part moves into by more than the allowed depth.
struct SweepHits final : btCollisionWorld::ConvexResultCallback {
  SweepHits(const BodyRecord& body, LayerMask partMask, const btVector3& motion)
      : body(body), partMask(partMask), motion(motion) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const PhysicsObject* other = InfoOf(object);
    if (!other || other->trigger || !other->solid || other->kind == ObjectKind::Dynamic) return false;
    // Convex colliders are solid: their contacts push a part back out the way it came as long
    // as it is not past their middle, which a step does not carry it at the speeds that
    // matter. Triangle meshes have no inside.
    if (!object->getCollisionShape() || !object->getCollisionShape()->isConcave()) return false;
    return (other->layerBits & partMask) != 0 && ObjectsInteract(body, *other);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    btVector3 n = normalInWorldSpace ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // How deep the rest of the step would take the part into this surface; shallow hits,
    // surfaces the part leaves or slides along, and what it touched already before the step
    // are the contacts' business.
    btScalar sink = -n.dot(motion) * (1 - result.m_hitFraction);
    if (result.m_hitFraction > 0 && sink > FastBodySweep::kAllowedDepth &&
        result.m_hitFraction < m_closestHitFraction) {
      m_closestHitFraction = result.m_hitFraction;
      normal = n;
      hit = true;
    }
    return m_closestHitFraction;
  }

  const BodyRecord& body;
  LayerMask partMask;
  btVector3 motion;
  btVector3 normal{0, 0, 0};
  bool hit = false;
};

}  // namespace

bool FastBodySweep::Run(btCollisionWorld& world, const CollisionMatrix& matrix, BodyRecord& b,
                        const btTransform& before) {
  if (b.kind != ObjectKind::Dynamic || !b.compound || b.children.empty() || !b.body->isActive()) return false;
  const btTransform after = b.body->getWorldTransform();
  const btVector3 motion = after.getOrigin() - before.getOrigin();
  if (motion.length2() < kSweptMotion * kSweptMotion) return false;

  btScalar fraction = 1;
  btVector3 normal(0, 0, 0);
  const btCompoundShape& compound = *b.compound;
  for (int i = 0; i < compound.getNumChildShapes(); ++i) {
    const btCollisionShape* shape = compound.getChildShape(i);
    if (!shape->isConvex() || i >= static_cast<int>(b.children.size())) continue;
    const btTransform& local = compound.getChildTransform(i);
    const btTransform from = before * local, to = after * local;
    SweepHits hits(b, matrix.MaskOf(b.children[static_cast<std::size_t>(i)]->layer), to.getOrigin() - from.getOrigin());
    hits.m_closestHitFraction = fraction;
    world.convexSweepTest(static_cast<const btConvexShape*>(shape), from, to, hits);
    if (hits.hit && hits.m_closestHitFraction < fraction) {
      fraction = hits.m_closestHitFraction;
      normal = hits.normal;
    }
  }
  if (fraction >= 1) return false;

  // Back to the moment of touching, without the velocity into the surface.
  btTransform touching;
  touching.setOrigin(before.getOrigin().lerp(after.getOrigin(), fraction));
  touching.setRotation(before.getRotation().slerp(after.getRotation(), fraction));
  b.body->setCenterOfMassTransform(touching);
  btVector3 velocity = b.body->getLinearVelocity();
  const btScalar into = velocity.dot(normal);
  if (into < 0) b.body->setLinearVelocity(velocity - into * normal);
  world.updateSingleAabb(b.body.get());
  return true;
}

}  // namespace engine
