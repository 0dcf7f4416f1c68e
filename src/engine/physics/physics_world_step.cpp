// The stepping half of PhysicsWorld: transform sync, wheels, simulation, write-back,
// interpolation and callbacks.

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/fast_body_sweep.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sprung_mass.h"
#include "engine/physics/wheel_collider.h"
#include "engine/physics/wheel_solver.h"

namespace engine {

void PhysicsWorld::SyncTransforms() {
  Flush();
  const std::uint64_t now = Transform::changeClock();
  for (auto& record : colliders_) {
    if (!record->placed) continue;
    const Collider* collider = record->collider;
    int layer = collider->gameObject()->layer;
    bool layerChanged = (CollisionMatrix::Valid(layer) ? layer : 0) != record->layer;
    // A static collider whose transform and those above it did not change since they were last
    // read has neither moved nor changed its place in the hierarchy: nothing to do.
    bool isStatic = !record->body;
    if (isStatic && !layerChanged && !collider->transform()->ChangedSince(record->checkedAt)) continue;
    if (layerChanged || HierarchyKey::Of(collider->transform()) != record->hierarchy) structureDirty_ = true;
    if (record->inWorld) SyncOwnObject(*record);
    if (isStatic && !structureDirty_) record->checkedAt = now;
  }
  for (auto& body : bodies_) {
    if (body->inWorld) SyncBody(*body);
  }
  Flush();
}

void PhysicsWorld::SyncOwnObject(ColliderRecord& record) {
  WorldPlacement placement = ReadWorldPlacement(record.collider->transform());
  if (placement == record.placement) return;
  if (placement.scale != record.shape.scale) {
    record.shapeDirty = true;
    structureDirty_ = true;
    return;
  }
  record.placement = placement;
  record.object->setWorldTransform(ToBullet(record.ShapePose(placement)));
  bullet().updateSingleAabb(record.object.get());
}

void PhysicsWorld::SyncBody(BodyRecord& b) {
  Rigidbody* rb = b.rigidbody;
  // Parts that moved or changed scale within the body.
  btTransform toBody = ToBullet(b.offset).inverse();
  bool partsMoved = false;
  for (ColliderRecord* part : b.children) {
    if (part->childIndex < 0) continue;
    WorldPlacement placement = ReadPlacementWithin(part->collider->transform(), rb->transform());
    if (placement == part->placement) continue;
    if (placement.scale != part->shape.scale) {
      part->shapeDirty = true;
      structureDirty_ = true;
      continue;
    }
    part->placement = placement;
    b.compound->updateChildTransform(part->childIndex, toBody * ToBullet(part->ShapePose(placement)), false);
    partsMoved = true;
  }
  if (partsMoved) b.compound->recalculateLocalAabb();

  bool untouched = TransformUntouched(b);
  bool moveRequested = rb->movePosition_ || rb->moveRotation_;
  if (b.kind == ObjectKind::Dynamic && untouched && !moveRequested) return;
  // A dynamic body goes where it is unless code moved it; a kinematic one follows its
  // transform (also when a parent carries it), unless that shows a blended pose.
  bool usePhysicsPose = b.kind == ObjectKind::Dynamic ? untouched : untouched && b.drawn;
  Pose base = usePhysicsPose ? b.current : ReadWorldPlacement(rb->transform()).pose;
  Pose target{rb->movePosition_.value_or(base.position), rb->moveRotation_.value_or(base.rotation)};
  if (b.kind == ObjectKind::Kinematic) {
    // Bullet derives the kinematic velocity from this move over the step.
    b.kinematicTarget = target;
    b.body->setWorldTransform(ToBullet(target) * ToBullet(b.offset));
    bullet().updateSingleAabb(b.body.get());
    return;
  }
  rb->movePosition_.reset();
  rb->moveRotation_.reset();
  Teleport(b, target);
}

void PhysicsWorld::Teleport(BodyRecord& b, const Pose& pose) {
  if (b.body) {
    b.body->setCenterOfMassTransform(ToBullet(pose) * ToBullet(b.offset));
    if (b.inWorld) bullet().updateSingleAabb(b.body.get());
    b.body->activate(true);
  }
  b.previous = b.current = pose;
  b.kinematicTarget.reset();
  b.drawn = false;
  WriteWorldPose(b.rigidbody->transform(), pose);
  RecordWrite(b);
}

Pose PhysicsWorld::BodyPose(const BodyRecord& b) const {
  if (!b.body) return ReadWorldPlacement(b.rigidbody->transform()).pose;
  if (b.kinematicTarget) return *b.kinematicTarget;
  return FromBullet(b.body->getWorldTransform()) * b.offset.Inverse();
}

void PhysicsWorld::RecordWrite(BodyRecord& b) {
  const Transform* t = b.rigidbody->transform();
  b.written = true;
  b.writtenPosition = t->localPosition();
  b.writtenRotation = t->localRotation();
}

bool PhysicsWorld::TransformUntouched(const BodyRecord& b) const {
  const Transform* t = b.rigidbody->transform();
  return b.written && t->localPosition() == b.writtenPosition && t->localRotation() == b.writtenRotation;
}

void PhysicsWorld::RunWheels(float dt) {
  std::vector<BodyRecord*> bodies;
  for (auto& owned : bodies_) bodies.push_back(owned.get());
  for (BodyRecord* record : bodies) {
    BodyRecord& b = *record;
    if (b.wheels.empty() || !b.inWorld) continue;
    bool dynamic = b.kind == ObjectKind::Dynamic;
    if (dynamic && !b.body->isActive()) {
      bool wake = std::any_of(b.wheels.begin(), b.wheels.end(),
                              [](const WheelCollider* w) { return WheelSolver::WantsToWake(*w); });
      if (!wake) continue;
      b.body->activate(true);
    }
    Pose pose = BodyPose(b);
    Quaternion toBody = glm::inverse(pose.rotation);
    Vector3 center = FromBullet(b.body->getCenterOfMassPosition());
    std::vector<Vector2> offsets;
    offsets.reserve(b.wheels.size());
    for (const WheelCollider* wheel : b.wheels) {
      Vector3 local = toBody * (ReadWorldPlacement(wheel->transform()).pose.position - center);
      offsets.emplace_back(local.x, local.z);
    }
    std::vector<float> shares = dynamic ? SplitSprungMass(b.rigidbody->mass(), offsets)
                                        : std::vector<float>(b.wheels.size(), 0.0f);
    // Copied: a wheel's forces may not change the list, but keep the loop independent of it.
    std::vector<WheelCollider*> wheels = b.wheels;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
      WheelSolver::Step(*wheels[i], b, shares[i], dt, *this);
    }
  }
}

void PhysicsWorld::Step(float dt) {
  if (!(dt > 0.0f)) return;
  if (dt != stepDt_) {
    stepDt_ = dt;
    for (auto& body : bodies_) {
      if (body->body) ApplySettings(*body);
    }
  }
  SyncTransforms();
  RunWheels(dt);
  for (auto& body : bodies_) {
    if (!body->inWorld) continue;
    body->preLinear = FromBullet(body->body->getLinearVelocity());
    body->preAngular = FromBullet(body->body->getAngularVelocity());
    body->preCenter = FromBullet(body->body->getCenterOfMassPosition());
    body->preTransform = body->body->getWorldTransform();
  }
  bullet().stepSimulation(dt, 0, dt);
  for (auto& body : bodies_) {
    if (body->inWorld) FastBodySweep::Run(bullet(), matrix_, *body, body->preTransform);
  }
  WriteBack();
  // Triggers moving with bodies follow them now, so the overlap tests see this step's poses;
  // the bounds of moved bodies are refreshed for the queries until the next step.
  for (auto& record : colliders_) {
    if (record->inWorld && record->body) SyncOwnObject(*record);
  }
  bullet().updateAabbs();
  events_.clear();
  tracker_.Collect(bullet(), events_);
  DeliverEvents();
}

void PhysicsWorld::WriteBack() {
  for (auto& owned : bodies_) {
    BodyRecord& b = *owned;
    if (!b.inWorld) continue;
    Pose pose;
    if (b.kind == ObjectKind::Kinematic) {
      if (!b.kinematicTarget) continue;
      pose = *b.kinematicTarget;
      b.kinematicTarget.reset();
      b.rigidbody->movePosition_.reset();
      b.rigidbody->moveRotation_.reset();
    } else if (!b.body->isActive()) {
      b.previous = b.current;
      continue;
    } else {
      pose = FromBullet(b.body->getWorldTransform()) * b.offset.Inverse();
    }
    b.previous = b.current;
    b.current = pose;
    b.drawn = false;
    WriteWorldPose(b.rigidbody->transform(), pose);
    RecordWrite(b);
  }
}

void PhysicsWorld::RestorePhysicsPoses() {
  for (auto& owned : bodies_) {
    BodyRecord& b = *owned;
    if (!b.drawn || !TransformUntouched(b)) continue;
    WriteWorldPose(b.rigidbody->transform(), b.current);
    RecordWrite(b);
    b.drawn = false;
  }
}

void PhysicsWorld::ShowInterpolatedPoses(float alpha) {
  alpha = mathf::Clamp01(alpha);
  for (auto& owned : bodies_) {
    BodyRecord& b = *owned;
    if (!b.inWorld || b.rigidbody->interpolation() != RigidbodyInterpolation::Interpolate) continue;
    if (!TransformUntouched(b)) continue;
    WriteWorldPose(b.rigidbody->transform(), Interpolate(b.previous, b.current, alpha));
    RecordWrite(b);
    b.drawn = true;
  }
}

void PhysicsWorld::DeliverEvents() {
  // Moved out first: a callback may run queries or even step again.
  std::vector<PhysicsEvent> events = std::move(events_);
  events_.clear();
  for (const PhysicsEvent& e : events) e.Deliver();
}

}  // namespace engine
