#include "engine/core/scene.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Scene::Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() = default;

GameObject* Scene::FindRoot(std::string_view name) const {
  for (auto& root : roots_) {
    if (root->name == name && root->IsAlive()) return root.get();
  }
  return nullptr;
}

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
  World::Get().registry()[buildIndex] = {std::move(name), std::move(builder)};
}

bool SceneManager::IsRegistered(int buildIndex) { return World::Get().registry().count(buildIndex) > 0; }

void SceneManager::ClearRegistry() { World::Get().registry().clear(); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  return World::Get().RequestLoad(buildIndex, true);
}

void SceneManager::LoadScene(int buildIndex) { World::Get().RequestLoad(buildIndex, false); }

Scene& SceneManager::GetActiveScene() { return World::Get().activeScene(); }

bool SceneManager::IsLoading() { return World::Get().IsLoading(); }

}  // namespace engine
