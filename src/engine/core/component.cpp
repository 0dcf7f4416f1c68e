#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Transform* Component::transform() const { return gameObject_->transform(); }

void Component::setEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  World::Get().SyncLifecycle(this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_->activeInHierarchy();
}

CoroutineHandle Component::StartCoroutine(Coroutine routine, RoutineLife life) {
  if (destroyed_ || !gameObject_->activeInHierarchy()) {
    Log::Warning("cannot start a routine on '{}': the object is inactive", gameObject_->name);
    return {};
  }
  return World::Get().coroutines().Start(this, std::move(routine), life);
}

void Component::StopCoroutine(CoroutineHandle handle) { World::Get().coroutines().Stop(handle); }

void Component::StopAllCoroutines() { World::Get().coroutines().StopAll(this); }

}  // namespace engine
