#include "engine/core/scene_load.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {

SceneLoad::SceneLoad(int buildIndex, bool async)
    : buildIndex_(buildIndex),
      async_(async),
      stage_(async ? SceneLoadStage::Requested : SceneLoadStage::Build),
      operation_(std::make_shared<AsyncOperation>()) {}

SceneLoad::~SceneLoad() = default;

void SceneLoad::Finish() {
  operation_->progress = 1.0f;
  operation_->isDone = true;
}

}  // namespace engine
