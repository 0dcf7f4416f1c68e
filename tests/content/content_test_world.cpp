#include "content/content_test_world.h"

#include "content/asset_paths.h"
#include "content/scenes/scene_registry.h"
#include "engine/audio/audio_frame_system.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/application.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/localization.h"
#include "engine/platform/preferences.h"
#include "game/data/save_manager.h"
#include "game/menu/social_links.h"

namespace content {

void ContentTestWorld::SetUp() {
  previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
    if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
  });
  engine::DataDirectory::Set(scratch.Path());
  engine::Preferences::SetDirectory(scratch.Path());
  game::SaveManager::SetStoreDirectory(scratch.Path());
  engine::Localization::SetTextDirectory(AssetDirectory() / "texts");
  game::SocialLinks::SetConfigFile(AssetDirectory() / "config" / "social_links.json");
  harness_ = std::make_unique<engine::HeadlessHarness>();
  engine::AudioFrameSystem::Install();
  RegisterScenes();
}

void ContentTestWorld::TearDown() {
  harness_.reset();
  engine::SceneManager::ClearRegistry();
  engine::Application::ClearQuitRequest();
  engine::Application::SetTargetFrameRate(engine::Application::kUnlimitedFrameRate);
  game::SaveManager::SetStoreDirectory({});
  engine::Preferences::SetDirectory({});
  engine::DataDirectory::Set({});
  engine::Log::SetSink(previousSink_);
}

void ContentTestWorld::Load(int scene) {
  engine::SceneManager::LoadScene(scene);
  Frames(2);
}

int ContentTestWorld::ActiveScene() const { return engine::SceneManager::GetActiveScene().buildIndex(); }

engine::GameObject* ContentTestWorld::Find(std::string_view path) { return engine::FindObjectByPath(path); }

void ContentTestWorld::Tap(std::string_view path) {
  engine::GameObject* element = Find(path);
  ASSERT_NE(element, nullptr) << path;
  EXPECT_TRUE(harness_->Tap(element)) << "cannot tap " << path;
}

void ContentTestWorld::SkipFirstRun() { engine::Preferences::SetInt("firstCar", 1); }

}  // namespace content
