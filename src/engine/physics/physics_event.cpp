#include "engine/physics/physics_event.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {
std::vector<Ref<GameObject>> Receivers(Collider* self) {
  std::vector<Ref<GameObject>> objects{self->gameObject()};
  Rigidbody* body = self->attachedRigidbody();
  if (body && body->gameObject() != self->gameObject()) objects.emplace_back(body->gameObject());
  return objects;
}

Collision MakeCollision(const PhysicsEvent& e, Collider* self, Collider* other, bool selfIsA) {
  Collision c;
  c.collider = other;
  c.rigidbody = other->attachedRigidbody();
  c.gameObject = c.rigidbody ? c.rigidbody->gameObject() : other->gameObject();
  c.transform = c.gameObject->transform();
  c.relativeVelocity = selfIsA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
  c.contacts.reserve(e.points.size());
  for (const PhysicsEvent::Point& p : e.points) {
    c.contacts.push_back({p.point, selfIsA ? p.normal : -p.normal, p.separation, self, other});
  }
  return c;
}
}  // namespace

void PhysicsEvent::Deliver() const {
  for (bool selfIsA : {true, false}) {
    const Ref<Collider>& self = selfIsA ? a : b;
    const Ref<Collider>& other = selfIsA ? b : a;
    if (!self || !other) return;
    for (const Ref<GameObject>& object : Receivers(self)) {
      if (!object) continue;
      std::vector<Ref<Component>> components;
      for (const auto& c : object->components()) components.emplace_back(c.get());
      for (const Ref<Component>& component : components) {
        if (!self || !other) return;
        if (!component || !component->isActiveAndEnabled()) continue;
        switch (type) {
          case Type::TriggerEnter:
            component->OnTriggerEnter(other);
            break;
          case Type::TriggerExit:
            component->OnTriggerExit(other);
            break;
          case Type::CollisionEnter:
            component->OnCollisionEnter(MakeCollision(*this, self, other, selfIsA));
            break;
        }
      }
    }
  }
}

}  // namespace engine
