#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine {

class Component;

// The stages of a scene load, in order. An asynchronous load (SceneManager::LoadSceneAsync)
// spends one frame in each, advancing at the end of the frame; a load of this frame
// (SceneManager::LoadScene) starts at Build and goes straight on to Activate.
enum class SceneLoadStage {
  Requested,  // asked for this frame; the frame shows progress 0
  Build,      // the scene's builder makes its objects, not yet awake; progress 0.9
  ShowBuilt,  // one frame shows the built state (a loading bar drawn at 0.9)
  Activate,   // the old scene is unloaded and the new one wakes; progress 1, done
};

// One scene load on its way through the stages. The world owns it while it runs, performs the
// build and the activation (which change the world), and asks Advance once per frame what is due.
class SceneLoad {
 public:
  static constexpr float kBuiltProgress = 0.9f;

  SceneLoad(int buildIndex, bool async);
  ~SceneLoad();

  int buildIndex() const { return buildIndex_; }
  bool async() const { return async_; }
  SceneLoadStage stage() const { return stage_; }
  const std::shared_ptr<AsyncOperation>& operation() const { return operation_; }

  // The end-of-frame step: moves on by one stage, calling `build(*this)` when the Build stage
  // runs. Returns true when the load is to be activated now; the world then takes the load over,
  // activates it and calls Finish.
  template <class BuildFn>
  bool Advance(BuildFn&& build);
  // Reports the load done: progress 1.
  void Finish();

  // Filled by the build: the new scene and the components made for it, held as handles (a
  // component the builder created and then destroyed is freed at the end of the build's frame,
  // before the scene wakes a frame later).
  std::unique_ptr<Scene> scene;
  std::vector<Ref<Component>> pendingAwake;

 private:
  int buildIndex_;
  bool async_;
  SceneLoadStage stage_;
  std::shared_ptr<AsyncOperation> operation_;
};

template <class BuildFn>
bool SceneLoad::Advance(BuildFn&& build) {
  switch (stage_) {
    case SceneLoadStage::Requested:
      stage_ = SceneLoadStage::Build;
      return false;
    case SceneLoadStage::Build:
      build(*this);
      operation_->progress = kBuiltProgress;
      stage_ = async_ ? SceneLoadStage::ShowBuilt : SceneLoadStage::Activate;
      return !async_;
    case SceneLoadStage::ShowBuilt:
      stage_ = SceneLoadStage::Activate;
      return false;
    case SceneLoadStage::Activate:
      return true;
  }
  return false;
}

}  // namespace engine
