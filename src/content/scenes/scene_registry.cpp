#include "content/scenes/scene_registry.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace content {

void RegisterScenes() {
  engine::SceneManager::Register(0, "Menu", [] { engine::GameObject::Create("Menu"); });
}

}  // namespace content
