#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_load.h"

namespace engine {

class Component;
class GameObject;

// A service the frame loop drives: input, physics, tweens, UI events, rendering, audio. Systems
// are installed once at start-up; Reset clears their state when the world is reset.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void BeginFrame() {}      // after the clock advanced, before physics and Update
  virtual void FixedStep() {}       // after FixedUpdate, once per physics step
  virtual void AfterUpdate() {}     // after Update and the routines, before LateUpdate
  virtual void Render() {}          // after LateUpdate
  virtual void EndFrame() {}        // after the end-of-frame routines and removals
  virtual void Reset() {}
  // Systems run in ascending order within each phase.
  virtual int Order() const { return 0; }
};

// The one world of the running game: the loaded scenes, every component's lifecycle, routines,
// deferred removal, scene changes and the frame loop.
class World {
 public:
  static World& Get();

  // One frame of the given unscaled length, in the order: clock, BeginFrame systems, fixed
  // steps (FixedUpdate, FixedStep systems), Start, Update, routines, AfterUpdate systems,
  // LateUpdate, Render systems, end-of-frame routines, removals, scene changes, EndFrame systems.
  void Step(float unscaledDeltaTime);

  // Destroys every object (also the survivors of scene loads), stops every routine, resets the
  // clock and the systems. The scene registry and installed systems stay.
  void Reset();

  // Called at the end of every Reset, after all objects are gone (for static state such as
  // lazily created singletons).
  void AddResetHook(std::function<void()> hook) { resetHooks_.push_back(std::move(hook)); }

  void AddSystem(FrameSystem* system);
  void RemoveSystem(FrameSystem* system);

  // Calls OnApplicationPause on every active component.
  void SendApplicationPause(bool paused);

  Scene& activeScene();
  Scene& persistentScene() { return *persistent_; }
  // The scene that new root objects go to.
  Scene& targetScene();
  std::vector<Scene*> loadedScenes();

  CoroutineScheduler& coroutines() { return coroutines_; }
  std::size_t componentCount() const;

  // Internal hooks used by GameObject, Component, SceneManager and Instantiate.
  void OnAttached(Component* c);
  void SyncLifecycle(Component* c);
  void SyncTree(GameObject* object);
  void ScheduleDestroy(GameObject* object);
  void ScheduleDestroy(Component* component);
  void DestroyNow(GameObject* object);
  void DestroyNow(Component* component);
  void MakePersistent(GameObject* root);
  void BeginBuild();
  void EndBuild();
  std::shared_ptr<AsyncOperation> RequestLoad(int buildIndex, bool async);
  bool IsLoading() const { return static_cast<bool>(load_); }

  struct SceneEntry {
    std::string name;
    SceneManager::Builder builder;
  };
  std::map<int, SceneEntry>& registry() { return registry_; }

 private:
  World();
  void Teardown(GameObject* object);
  void Retire(GameObject* object);
  void RunLifecycle(void (Component::*phase)());
  void RunStarts();
  void ProcessDestroys();
  void AdvanceLoad();
  void BuildScene(SceneLoad& load);
  void ActivateScene(SceneLoad& load);
  void Compact();

  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  Scene* building_ = nullptr;
  std::unique_ptr<SceneLoad> load_;  // the scene load under way, if any
  std::map<int, SceneEntry> registry_;
  std::vector<FrameSystem*> systems_;
  std::vector<std::function<void()>> resetHooks_;

  std::vector<Component*> components_;  // every live component, in creation order
  bool componentsDirty_ = false;
  int buildDepth_ = 0;
  std::vector<Component*> pendingAwake_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> destroyComponentQueue_;
  std::vector<std::unique_ptr<GameObject>> retiredObjects_;
  std::vector<std::unique_ptr<Component>> retiredComponents_;
  std::vector<std::unique_ptr<Scene>> retiredScenes_;
  CoroutineScheduler coroutines_;
  double scaledClock_ = 0.0;
  double realClock_ = 0.0;
  double fixedAccumulator_ = 0.0;
};

// Finds the first component of a type on an active object in the loaded scenes.
template <class T>
T* FindFirstObjectByType(bool includeInactive = false);

// An object by its path from its scene's root, names joined by '/' ("Canvas/Menu/Play"), in the
// loaded scenes, inactive ones included; null when there is none.
GameObject* FindObjectByPath(std::string_view path);

}  // namespace engine

#include "engine/core/game_object.h"

template <class T>
T* engine::FindFirstObjectByType(bool includeInactive) {
  for (Scene* scene : World::Get().loadedScenes()) {
    for (auto& root : scene->roots()) {
      if (T* t = root->template GetComponentInChildren<T>(includeInactive)) return t;
    }
  }
  return nullptr;
}
