#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_factory.h"
#include "engine/physics/wheel_collider.h"

namespace engine {

namespace {
constexpr float kPlaceholderRadius = 0.05f;

int LayerOf(const Component* c) {
  int layer = c->gameObject()->layer;
  return CollisionMatrix::Valid(layer) ? layer : 0;
}

int DepthOf(const Transform* t) {
  int depth = 0;
  for (const Transform* p = t->parent(); p; p = p->parent()) ++depth;
  return depth;
}

template <class T>
void EraseValue(std::vector<T>& list, const T& value) {
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// A new record with a fresh id, owned by the list.
template <class Record>
Record* Adopt(std::vector<std::unique_ptr<Record>>& list, std::uint64_t& nextId) {
  Record* record = list.emplace_back(std::make_unique<Record>()).get();
  record->id = nextId++;
  return record;
}

template <class T>
void EraseOwned(std::vector<std::unique_ptr<T>>& list, const T* value) {
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == value; }), list.end());
}
}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
  static PhysicsWorld* world = new PhysicsWorld();
  return *world;
}

PhysicsWorld::PhysicsWorld() : context_(std::make_unique<BulletContext>(matrix_)) {
  bullet().setGravity(ToBullet(gravity_));
}

// ---- registration ----------------------------------------------------------------------------

void PhysicsWorld::Register(Collider* collider) {
  if (collider->record_) return;
  ColliderRecord* record = Adopt(colliders_, nextId_);
  record->collider = collider;
  record->layer = LayerOf(collider);
  collider->record_ = record;
  structureDirty_ = true;
}

void PhysicsWorld::Unregister(Collider* collider) {
  ColliderRecord* record = collider->record_;
  if (!record) return;
  Detach(*record);
  tracker_.Forget(record->id);
  collider->record_ = nullptr;
  EraseOwned(colliders_, record);
  structureDirty_ = true;
}

void PhysicsWorld::ShapeChanged(Collider* collider) {
  if (!collider->record_) return;
  collider->record_->shapeDirty = true;
  structureDirty_ = true;
}

void PhysicsWorld::Register(Rigidbody* rigidbody) {
  if (rigidbody->record_) return;
  BodyRecord* record = Adopt(bodies_, nextId_);
  record->rigidbody = rigidbody;
  record->owner = record;
  record->kind = rigidbody->isKinematic() ? ObjectKind::Kinematic : ObjectKind::Dynamic;
  rigidbody->record_ = record;
  structureDirty_ = true;
}

void PhysicsWorld::Unregister(Rigidbody* rigidbody) {
  BodyRecord* body = rigidbody->record_;
  if (!body) return;
  // Its colliders become static (or join a body further up) at the next flush.
  for (ColliderRecord* part : body->children) {
    part->body = nullptr;
    part->owner = nullptr;
    part->childIndex = -1;
    part->placed = false;
  }
  body->children.clear();
  for (ColliderRecord* trigger : std::vector<ColliderRecord*>(body->triggers)) Detach(*trigger);
  RemoveBodyFromWorld(*body);
  rigidbody->record_ = nullptr;
  EraseOwned(bodies_, body);
  structureDirty_ = true;
}

void PhysicsWorld::BodyChanged(Rigidbody* rigidbody) {
  if (!rigidbody->record_) return;
  rigidbody->record_->rebuild = true;
  structureDirty_ = true;
}

void PhysicsWorld::BodySettingsChanged(Rigidbody* rigidbody) {
  if (rigidbody->record_ && rigidbody->record_->body) ApplySettings(*rigidbody->record_);
}

void PhysicsWorld::Register(WheelCollider* wheel) {
  if (std::find(wheels_.begin(), wheels_.end(), wheel) != wheels_.end()) return;
  wheels_.push_back(wheel);
  structureDirty_ = true;
}

void PhysicsWorld::Unregister(WheelCollider* wheel) {
  EraseValue(wheels_, wheel);
  for (auto& body : bodies_) EraseValue(body->wheels, wheel);
  structureDirty_ = true;
}

BodyRecord* PhysicsWorld::FindBody(const Component* component) {
  for (const GameObject* o = component->gameObject(); o; o = o->parent()) {
    for (const auto& c : o->components()) {
      auto* rigidbody = dynamic_cast<Rigidbody*>(c.get());
      if (rigidbody && rigidbody->record_) return rigidbody->record_;
    }
  }
  return nullptr;
}

// ---- building --------------------------------------------------------------------------------

void PhysicsWorld::Flush() {
  if (!structureDirty_) return;
  structureDirty_ = false;

  for (auto& body : bodies_) body->depth = DepthOf(body->rigidbody->transform());
  std::stable_sort(bodies_.begin(), bodies_.end(), [](const auto& a, const auto& b) { return a->depth < b->depth; });

  for (auto& owned : colliders_) {
    ColliderRecord& record = *owned;
    Collider* collider = record.collider;
    BodyRecord* body = FindBody(collider);
    bool trigger = collider->isTrigger();
    int layer = LayerOf(collider);
    HierarchyKey hierarchy = HierarchyKey::Of(collider->transform());
    WorldPlacement placement = ReadWorldPlacement(collider->transform());
    bool bodyPart = body && !trigger;
    bool rebuildShape = record.shapeDirty || record.shape.scale != placement.scale || record.shapeForBody != bodyPart;
    if (!rebuildShape && record.placed && record.body == body && record.placedTrigger == trigger &&
        record.layer == layer) {
      record.hierarchy = hierarchy;
      continue;
    }
    Detach(record);
    record.layer = layer;
    record.hierarchy = hierarchy;
    if (rebuildShape) {
      BuildShape(collider->Describe(), placement.scale, bodyPart, record.shape, collider->gameObject()->name);
      record.shapeDirty = false;
      record.shapeForBody = bodyPart;
      if (record.shape.shape) record.shape.shape->setUserPointer(&record);
    }
    Attach(record, body, trigger);
  }

  for (auto& body : bodies_) {
    if (body->rebuild) RebuildBody(*body);
  }

  for (auto& body : bodies_) body->wheels.clear();
  for (WheelCollider* wheel : wheels_) {
    if (BodyRecord* body = FindBody(wheel)) body->wheels.push_back(wheel);
  }
}

void PhysicsWorld::Detach(ColliderRecord& record) {
  if (record.inWorld) {
    bullet().removeCollisionObject(record.object.get());
    record.inWorld = false;
  }
  if (BodyRecord* body = record.body) {
    auto& parts = body->children;
    if (record.childIndex >= 0 && body->compound && record.childIndex < body->compound->getNumChildShapes()) {
      // Bullet moves the last part into the freed slot; the part list follows it.
      auto index = static_cast<std::size_t>(record.childIndex);
      auto last = static_cast<std::size_t>(body->compound->getNumChildShapes() - 1);
      body->compound->removeChildShapeByIndex(record.childIndex);
      std::swap(parts[index], parts[last]);
      parts[index]->childIndex = static_cast<int>(index);
      parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(last));
    } else {
      EraseValue(parts, &record);
    }
    EraseValue(body->triggers, &record);
    body->rebuild = true;
    structureDirty_ = true;
  }
  record.body = nullptr;
  record.owner = nullptr;
  record.childIndex = -1;
  record.placed = false;
}

void PhysicsWorld::Attach(ColliderRecord& record, BodyRecord* body, bool trigger) {
  record.placed = true;
  record.placedTrigger = trigger;
  record.trigger = trigger;
  record.solid = !trigger;
  UpdateLayers(record, Layers::Bit(record.layer));
  if (!record.shape.shape) return;
  if (body && !trigger) {
    record.body = body;
    record.owner = body;
    body->children.push_back(&record);
    body->rebuild = true;
    return;
  }
  AddOwnObject(record, body, trigger);
}

void PhysicsWorld::AddOwnObject(ColliderRecord& record, BodyRecord* body, bool trigger) {
  record.body = body;
  record.owner = body;
  record.kind = body ? body->kind : ObjectKind::Static;
  if (!record.object) record.object = std::make_unique<btCollisionObject>();
  btCollisionObject& object = *record.object;
  object.setCollisionShape(record.shape.shape.get());
  object.setUserPointer(static_cast<PhysicsObject*>(&record));
  int flags = body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object.setCollisionFlags(flags);
  // A trigger on a body is tested every step, also while the body sleeps.
  object.forceActivationState(body ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  object.setFriction(record.collider->material().friction);
  object.setRestitution(record.collider->material().bounciness);
  record.placement = ReadWorldPlacement(record.collider->transform());
  record.checkedAt = Transform::changeClock();
  object.setWorldTransform(ToBullet(record.ShapePose(record.placement)));
  bullet().addCollisionObject(&object);
  record.inWorld = true;
  if (body) body->triggers.push_back(&record);
}

void PhysicsWorld::UpdateLayers(PhysicsObject& object, LayerMask layers) {
  object.layerBits = layers;
  object.collideMask = matrix_.MaskOfAny(layers);
}

void PhysicsWorld::RemoveBodyFromWorld(BodyRecord& body) {
  if (!body.inWorld) return;
  bullet().removeRigidBody(body.body.get());
  body.inWorld = false;
}

void PhysicsWorld::RebuildBody(BodyRecord& b) {
  Rigidbody* rb = b.rigidbody;
  RemoveBodyFromWorld(b);
  bool kinematic = rb->isKinematic();
  bool untouched = TransformUntouched(b);
  Pose objectPose = untouched ? b.current : ReadWorldPlacement(rb->transform()).pose;

  // The parts, first in the object's frame, to find the centre of mass and principal axes.
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
  std::vector<btScalar> masses;
  float volume = 0;
  LayerMask layers = 0;
  for (std::size_t i = 0; i < b.children.size(); ++i) {
    ColliderRecord& part = *b.children[i];
    part.placement = ReadPlacementWithin(part.collider->transform(), rb->transform());
    part.childIndex = static_cast<int>(i);
    compound->addChildShape(ToBullet(part.ShapePose(part.placement)), part.shape.shape.get());
    masses.push_back(part.shape.volume);
    volume += part.shape.volume;
    layers |= Layers::Bit(part.layer);
  }
  float mass = rb->mass();
  for (btScalar& m : masses) m = volume > 0 ? mass * m / volume : mass / static_cast<float>(masses.size());

  btTransform principal = btTransform::getIdentity();
  btVector3 inertia(1, 1, 1);
  if (!b.children.empty()) {
    compound->calculatePrincipalAxisTransform(masses.data(), principal, inertia);
  } else {
    inertia *= 0.4f * mass * kPlaceholderRadius * kPlaceholderRadius;
  }
  Pose offset = FromBullet(principal);
  if (rb->explicitCenterOfMass_) offset.position = rb->centerOfMass_;
  btTransform toBody = ToBullet(offset).inverse();
  for (int i = 0; i < compound->getNumChildShapes(); ++i) {
    compound->updateChildTransform(i, toBody * compound->getChildTransform(i), false);
  }
  compound->recalculateLocalAabb();
  float minInertia = 1e-6f * std::max(mass, 1e-3f);
  b.inertia = glm::max(FromBullet(inertia), Vector3(minInertia));
  b.offset = offset;

  if (!b.placeholder) b.placeholder = std::make_unique<btSphereShape>(kPlaceholderRadius);
  btCollisionShape* shape = b.children.empty() ? static_cast<btCollisionShape*>(b.placeholder.get()) : compound.get();
  bool created = !b.body;
  if (created) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, ToBullet(b.inertia));
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(static_cast<PhysicsObject*>(&b));
  } else {
    b.body->setCollisionShape(shape);
  }
  b.compound = std::move(compound);

  b.kind = kinematic ? ObjectKind::Kinematic : ObjectKind::Dynamic;
  b.solid = !b.children.empty();
  btRigidBody& body = *b.body;
  if (kinematic) {
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setMassProps(0, btVector3(0, 0, 0));
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setMassProps(mass, ToBullet(b.inertia));
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
  }
  body.updateInertiaTensor();
  body.setCenterOfMassTransform(ToBullet(objectPose) * ToBullet(offset));
  if (created) {
    body.setLinearVelocity(ToBullet(rb->initialVelocity_));
    body.setAngularVelocity(ToBullet(rb->initialAngularVelocity_));
  }
  ApplySettings(b);
  UpdateLayers(b, layers ? layers : Layers::Bit(LayerOf(rb)));
  for (ColliderRecord* trigger : b.triggers) trigger->kind = b.kind;
  bullet().addRigidBody(&body);
  b.inWorld = true;
  b.rebuild = false;
  if (!untouched || !b.written) {
    b.previous = b.current = objectPose;
    b.drawn = false;
    RecordWrite(b);
  }
}

void PhysicsWorld::ApplySettings(BodyRecord& b) {
  Rigidbody* rb = b.rigidbody;
  btRigidBody& body = *b.body;
  // Bullet scales velocities by (1 - damping)^dt per step; this gives 1 - drag * dt.
  float dt = stepDt_;
  auto damping = [dt](float drag) {
    float keep = 1.0f - drag * dt;
    return keep <= 0.0f ? 1.0f : 1.0f - std::pow(keep, 1.0f / dt);
  };
  body.setDamping(damping(rb->drag()), damping(rb->angularDrag()));
  if (rb->useGravity()) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(ToBullet(gravity_));
  } else {
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
  RigidbodyConstraints c = rb->constraints();
  auto freeAxis = [c](RigidbodyConstraints flag) { return HasConstraint(c, flag) ? 0.0f : 1.0f; };
  body.setLinearFactor(btVector3(freeAxis(RigidbodyConstraints::FreezePositionX),
                                 freeAxis(RigidbodyConstraints::FreezePositionY),
                                 freeAxis(RigidbodyConstraints::FreezePositionZ)));
  body.setAngularFactor(btVector3(freeAxis(RigidbodyConstraints::FreezeRotationX),
                                  freeAxis(RigidbodyConstraints::FreezeRotationY),
                                  freeAxis(RigidbodyConstraints::FreezeRotationZ)));
  body.setSleepingThresholds(rb->sleepThreshold(), rb->sleepThreshold());
  // A compound body has one surface: that of its first part.
  PhysicMaterial material = b.children.empty() ? PhysicMaterial{} : b.children.front()->collider->material();
  body.setFriction(material.friction);
  body.setRestitution(material.bounciness);
}

// ---- settings --------------------------------------------------------------------------------

void PhysicsWorld::SetGravity(const Vector3& value) {
  gravity_ = value;
  bullet().setGravity(ToBullet(value));
}

void PhysicsWorld::MatrixChanged() {
  for (auto& record : colliders_) {
    UpdateLayers(*record, Layers::Bit(record->layer));
    if (record->inWorld) bullet().refreshBroadphaseProxy(record->object.get());
  }
  for (auto& body : bodies_) {
    UpdateLayers(*body, body->layerBits);
    if (body->inWorld) bullet().refreshBroadphaseProxy(body->body.get());
  }
}

void PhysicsWorld::Clear() {
  // A world reset destroys every component first, so normally nothing is left; anything
  // still here is cut loose.
  for (auto& record : colliders_) {
    Detach(*record);
    record->collider->record_ = nullptr;
  }
  for (auto& body : bodies_) {
    RemoveBodyFromWorld(*body);
    body->rigidbody->record_ = nullptr;
  }
  for (WheelCollider* wheel : wheels_) wheel->registered_ = false;
  colliders_.clear();
  bodies_.clear();
  wheels_.clear();
  tracker_.Clear();
  events_.clear();
  structureDirty_ = false;
  matrix_.Reset();
  SetGravity({0.0f, -9.81f, 0.0f});
  Physics::queriesHitTriggers = true;
  Physics::autoSyncTransforms = false;
}

}  // namespace engine
