#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

// The scene singleton convention. A component calls this when it is created (from Awake) with its
// class's static `instance`: when the instance is empty (never set, or its holder was destroyed)
// the component becomes it and true is returned; otherwise the component's scene object is
// scheduled for destruction at the end of the frame and false is returned. Other components reach
// the singleton through `instance`, which reads null once the instance is destroyed.
template <class T>
bool ClaimInstance(engine::Ref<T>& instance, T* self) {
  if (!instance) {
    instance = self;
    return true;
  }
  if (instance.get() == self) return true;
  engine::Destroy(self->gameObject());
  return false;
}

}  // namespace game
