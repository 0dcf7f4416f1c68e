#include "app/game_loop.h"

#include "content/scenes/scene_registry.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/application.h"

namespace app {

int RunGame(const Options& options) {
  engine::Log::SetVerbose(options.verbose);
  content::RegisterScenes();
  engine::World& world = engine::World::Get();
  engine::SceneManager::LoadScene(options.scene);
  for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    world.Step(options.frameTime);
    if (engine::Application::IsQuitRequested()) break;
  }
  world.Reset();
  return 0;
}

}  // namespace app
