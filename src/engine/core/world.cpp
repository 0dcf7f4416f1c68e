#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

World& World::Get() {
  static World world;
  return world;
}

World::World()
    : active_(std::make_unique<Scene>(-1, "Untitled")), persistent_(std::make_unique<Scene>(-2, "DontDestroyOnLoad")) {}

Scene& World::activeScene() { return *active_; }

Scene& World::targetScene() { return building_ ? *building_ : *active_; }

std::vector<Scene*> World::loadedScenes() { return {active_.get(), persistent_.get()}; }

std::size_t World::componentCount() const {
  return static_cast<std::size_t>(std::count_if(components_.begin(), components_.end(), [](Component* c) { return c; }));
}

void World::AddSystem(FrameSystem* system) {
  if (std::find(systems_.begin(), systems_.end(), system) != systems_.end()) return;
  systems_.push_back(system);
  std::stable_sort(systems_.begin(), systems_.end(), [](FrameSystem* a, FrameSystem* b) { return a->Order() < b->Order(); });
}

void World::RemoveSystem(FrameSystem* system) { std::erase(systems_, system); }

// ---- lifecycle -------------------------------------------------------------------------------

void World::OnAttached(Component* c) {
  c->registryIndex_ = components_.size();
  components_.push_back(c);
  if (buildDepth_ > 0) {
    c->pending_ = true;
    pendingAwake_.push_back(c);
  } else {
    SyncLifecycle(c);
  }
}

void World::SyncLifecycle(Component* c) {
  if (c->destroyed_ || c->pending_) return;
  bool objectActive = c->gameObject_->activeInHierarchy();
  if (objectActive && !c->awoken_) {
    c->awoken_ = true;
    c->Awake();
    if (c->destroyed_) return;
  }
  bool wanted = c->awoken_ && c->enabled_ && c->gameObject_->activeInHierarchy();
  if (wanted && !c->onEnableCalled_) {
    c->onEnableCalled_ = true;
    c->OnEnable();
  } else if (!wanted && c->onEnableCalled_) {
    c->onEnableCalled_ = false;
    c->OnDisable();
    if (!c->gameObject_->activeInHierarchy()) coroutines_.StopOnDeactivation(c);
  }
}

void World::SyncTree(GameObject* object) {
  GameObject* parent = object->parent_;
  bool parentActive = parent ? parent->activeInHierarchy_ : true;
  bool before = object->activeInHierarchy_;
  object->RefreshActive(parentActive);
  if (before != object->activeInHierarchy_) {
    // Copy: a callback may add components to this object.
    std::vector<Ref<Component>> components;
    for (auto& c : object->components_) components.emplace_back(c.get());
    for (auto& c : components) {
      if (c) SyncLifecycle(c);
    }
  }
  std::vector<Ref<GameObject>> children;
  for (auto& child : object->children_) children.emplace_back(child.get());
  for (auto& child : children) {
    if (child && !child->destroyed_) SyncTree(child);
  }
}

void World::RunStarts() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c && c->onEnableCalled_ && !c->started_) {
      c->started_ = true;
      c->Start();
    }
  }
}

void World::RunLifecycle(void (Component::*phase)()) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c && c->onEnableCalled_ && c->started_) (c->*phase)();
  }
}

void World::SendApplicationPause(bool paused) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c && c->onEnableCalled_) c->OnApplicationPause(paused);
  }
}

// ---- building --------------------------------------------------------------------------------

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
  if (--buildDepth_ > 0) return;
  std::vector<Component*> pending = std::move(pendingAwake_);
  pendingAwake_.clear();
  std::vector<Ref<Component>> refs(pending.begin(), pending.end());
  for (auto& c : refs) {
    if (c) c->pending_ = false;
  }
  for (auto& c : refs) {
    if (c) SyncLifecycle(c);
  }
}

// ---- removal ---------------------------------------------------------------------------------

void World::ScheduleDestroy(GameObject* object) { destroyQueue_.emplace_back(object); }

void World::ScheduleDestroy(Component* component) { destroyComponentQueue_.emplace_back(component); }

void World::Teardown(GameObject* root) {
  // Collect the subtree first and mark it, so callbacks cannot remove part of it twice.
  std::vector<GameObject*> tree;
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o->destroyed_) continue;
    o->destroyed_ = true;
    tree.push_back(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  for (GameObject* o : tree) {
    for (auto& c : o->components_) {
      if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        c->OnDisable();
      }
      coroutines_.StopAll(c.get());
    }
  }
  for (GameObject* o : tree) {
    for (auto& c : o->components_) {
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      if (c->awoken_) c->OnDestroy();
      components_[c->registryIndex_] = nullptr;
      componentsDirty_ = true;
      c->MarkDestroyed();
    }
  }
  for (GameObject* o : tree) {
    o->MarkDestroyed();
    o->transform_->MarkDestroyed();
  }
}

void World::Retire(GameObject* object) {
  std::vector<std::unique_ptr<GameObject>>* list =
      object->parent_ ? &object->parent_->children_ : &object->scene_->roots_;
  for (auto it = list->begin(); it != list->end(); ++it) {
    if (it->get() == object) {
      retiredObjects_.push_back(std::move(*it));
      list->erase(it);
      return;
    }
  }
}

void World::DestroyNow(GameObject* object) {
  if (!object->IsAlive() || object->destroyed_) return;
  Teardown(object);
  Retire(object);
}

void World::DestroyNow(Component* c) {
  if (!c->IsAlive() || c->destroyed_) return;
  if (c->onEnableCalled_) {
    c->onEnableCalled_ = false;
    c->OnDisable();
  }
  c->destroyed_ = true;
  if (c->awoken_) c->OnDestroy();
  coroutines_.StopAll(c);
  components_[c->registryIndex_] = nullptr;
  componentsDirty_ = true;
  c->MarkDestroyed();
  auto& list = c->gameObject_->components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == c) {
      retiredComponents_.push_back(std::move(*it));
      list.erase(it);
      break;
    }
  }
}

void World::ProcessDestroys() {
  auto components = std::move(destroyComponentQueue_);
  destroyComponentQueue_.clear();
  for (auto& c : components) {
    if (c) DestroyNow(c.get());
  }
  auto objects = std::move(destroyQueue_);
  destroyQueue_.clear();
  for (auto& o : objects) {
    if (o) DestroyNow(o.get());
  }
}

void World::MakePersistent(GameObject* object) {
  while (object->parent_) object = object->parent_;
  if (object->scene_ == persistent_.get()) return;
  auto& roots = object->scene_->roots_;
  for (auto it = roots.begin(); it != roots.end(); ++it) {
    if (it->get() == object) {
      persistent_->roots_.push_back(std::move(*it));
      roots.erase(it);
      object->SetScene(persistent_.get());
      return;
    }
  }
}

void World::Compact() {
  if (!componentsDirty_) return;
  std::erase(components_, nullptr);
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
  componentsDirty_ = false;
}

// ---- scenes ----------------------------------------------------------------------------------

std::shared_ptr<AsyncOperation> World::RequestLoad(int buildIndex, bool async) {
  if (!registry_.count(buildIndex)) {
    Log::Error("there is no scene number {}", buildIndex);
    return nullptr;
  }
  if (load_) {
    Log::Warning("scene {} is already loading; scene {} is not loaded", load_->buildIndex(), buildIndex);
    return load_->operation();
  }
  load_ = std::make_unique<SceneLoad>(buildIndex, async);
  return load_->operation();
}

void World::AdvanceLoad() {
  if (!load_ || !load_->Advance([this](SceneLoad& load) { BuildScene(load); })) return;
  // Taken off first: what the old scene's removal or the new scene's waking does may ask for
  // the next load.
  std::unique_ptr<SceneLoad> done = std::move(load_);
  ActivateScene(*done);
  done->Finish();
}

void World::BuildScene(SceneLoad& load) {
  const SceneEntry& entry = registry_.at(load.buildIndex());
  load.scene = std::make_unique<Scene>(load.buildIndex(), entry.name);
  building_ = load.scene.get();
  ++buildDepth_;
  auto builder = entry.builder;  // copied: a builder may register scenes
  if (builder) builder();
  --buildDepth_;
  building_ = nullptr;
  load.pendingAwake.assign(pendingAwake_.begin(), pendingAwake_.end());
  pendingAwake_.clear();
}

void World::ActivateScene(SceneLoad& load) {
  // Unload the old scene, then wake the new one.
  std::vector<Ref<GameObject>> oldRoots;
  for (auto& root : active_->roots_) oldRoots.emplace_back(root.get());
  for (auto& root : oldRoots) {
    if (root) DestroyNow(root.get());
  }
  retiredScenes_.push_back(std::move(active_));
  active_ = std::move(load.scene);
  std::vector<Ref<Component>> pending = std::move(load.pendingAwake);
  for (auto& c : pending) {
    if (c) c->pending_ = false;
  }
  for (auto& c : pending) {
    if (c) SyncLifecycle(c);
  }
}

// ---- the frame -------------------------------------------------------------------------------

void World::Step(float unscaledDeltaTime) {
  Time::unscaledDeltaTime = unscaledDeltaTime;
  Time::deltaTime = std::min(unscaledDeltaTime, Time::maximumDeltaTime) * Time::timeScale;
  realClock_ += unscaledDeltaTime;
  scaledClock_ += Time::deltaTime;
  Time::time = static_cast<float>(scaledClock_);
  Time::unscaledTime = static_cast<float>(realClock_);
  Time::realtimeSinceStartup = realClock_;
  ++Time::frameCount;
  coroutines_.frame = Time::frameCount;
  coroutines_.scaledClock = scaledClock_;
  coroutines_.realClock = realClock_;

  for (FrameSystem* s : systems_) s->BeginFrame();

  RunStarts();
  fixedAccumulator_ += Time::deltaTime;
  const double step = Time::fixedDeltaTime;
  if (step > 0) {
    float frameDelta = Time::deltaTime;
    while (fixedAccumulator_ + 1e-7 >= step) {
      fixedAccumulator_ -= step;
      Time::fixedTime += Time::fixedDeltaTime;
      Time::inFixedTimeStep = true;
      Time::deltaTime = Time::fixedDeltaTime;
      RunLifecycle(&Component::FixedUpdate);
      for (FrameSystem* s : systems_) s->FixedStep();
      Time::inFixedTimeStep = false;
      Time::deltaTime = frameDelta;
    }
  }

  RunStarts();
  RunLifecycle(&Component::Update);
  coroutines_.ResumeFrame(Time::frameCount, scaledClock_, realClock_);
  for (FrameSystem* s : systems_) s->AfterUpdate();
  RunLifecycle(&Component::LateUpdate);
  for (FrameSystem* s : systems_) s->Render();

  coroutines_.ResumeEndOfFrame(Time::frameCount);
  ProcessDestroys();
  AdvanceLoad();
  retiredObjects_.clear();
  retiredComponents_.clear();
  retiredScenes_.clear();
  Compact();
  for (FrameSystem* s : systems_) s->EndFrame();
}

void World::Reset() {
  if (load_) {
    if (load_->scene) {
      for (auto& root : load_->scene->roots_) Teardown(root.get());
    }
    load_.reset();
  }
  for (Scene* scene : {active_.get(), persistent_.get()}) {
    std::vector<Ref<GameObject>> roots;
    for (auto& root : scene->roots_) roots.emplace_back(root.get());
    for (auto& root : roots) {
      if (root) DestroyNow(root.get());
    }
  }
  coroutines_.StopAll();
  destroyQueue_.clear();
  destroyComponentQueue_.clear();
  pendingAwake_.clear();
  buildDepth_ = 0;
  building_ = nullptr;
  retiredObjects_.clear();
  retiredComponents_.clear();
  retiredScenes_.clear();
  components_.clear();
  componentsDirty_ = false;
  active_ = std::make_unique<Scene>(-1, "Untitled");
  scaledClock_ = realClock_ = fixedAccumulator_ = 0.0;
  Time::Reset();
  coroutines_.frame = 0;
  coroutines_.scaledClock = coroutines_.realClock = 0.0;
  for (FrameSystem* s : systems_) s->Reset();
  for (auto& hook : resetHooks_) hook();
}

GameObject* FindObjectByPath(std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (Scene* scene : World::Get().loadedScenes()) {
    for (auto& root : scene->roots()) {
      if (root->name != rootName || !root->IsAlive()) continue;
      if (slash == std::string_view::npos) return root.get();
      if (Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
  }
  return nullptr;
}

}  // namespace engine
