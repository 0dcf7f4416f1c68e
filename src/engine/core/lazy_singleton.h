#pragma once

#include <string>

#include "engine/core/world.h"

namespace engine {

// A component reached through a lazily created instance. Asking for it returns nothing once it
// has been destroyed; otherwise an existing one in the loaded scenes is recorded, or a new object
// named `name` is created to carry it and marked to survive scene loads. A world reset forgets
// both the instance and the destroyed state.
template <class T>
class LazySingleton {
 public:
  static T* Get(const char* name) {
    if (destroyed_) return nullptr;
    if (!instance_) {
      HookReset();
      instance_ = FindFirstObjectByType<T>(true);
      if (!instance_) {
        GameObject* holder = GameObject::Create(name);
        DontDestroyOnLoad(holder);
        instance_ = holder->AddComponent<T>();
      }
    }
    return instance_;
  }

  // True until the instance is destroyed.
  static bool IsLive() { return !destroyed_; }

  // The instance's OnDestroy calls this.
  static void MarkDestroyed(const T* self) {
    if (instance_.get() == self || !instance_) {
      instance_.reset();
      destroyed_ = true;
    }
  }

 private:
  static void HookReset() {
    if (hooked_) return;
    hooked_ = true;
    World::Get().AddResetHook([] {
      instance_.reset();
      destroyed_ = false;
    });
  }

  static inline Ref<T> instance_;
  static inline bool destroyed_ = false;
  static inline bool hooked_ = false;
};

}  // namespace engine
