#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "game/data/save_fixture.h"
#include "game/menu/low_memory_trigger.h"
#include "game/menu/menu_test_world.h"

namespace game {
namespace {

class LowMemoryTriggerTest : public MenuTestWorld {
 protected:
  void SetUp() override {
    MenuTestWorld::SetUp();
    LowMemoryTrigger::unloadUnusedAssets = [this] {
      ++unloads;
      return 2;
    };
  }
  void TearDown() override {
    LowMemoryTrigger::unloadUnusedAssets = nullptr;
    MenuTestWorld::TearDown();
  }
  int unloads = 0;
};

TEST_F(LowMemoryTriggerTest, UnloadsOnEveryNoticeFromStartUntilDestroyed) {
  auto* trigger = engine::GameObject::Create("LowMemory")->AddComponent<LowMemoryTrigger>();
  engine::Application::RaiseLowMemory();
  EXPECT_EQ(unloads, 0);  // registers when it starts
  Frames(1);
  engine::Application::RaiseLowMemory();
  engine::Application::RaiseLowMemory();
  EXPECT_EQ(unloads, 2);
  engine::DestroyImmediate(trigger->gameObject());
  engine::Application::RaiseLowMemory();
  EXPECT_EQ(unloads, 2);
}

TEST_F(LowMemoryTriggerTest, WithoutAnAssetCacheTheNoticeIsLogged) {
  LowMemoryTrigger::unloadUnusedAssets = nullptr;
  engine::GameObject::Create("LowMemory")->AddComponent<LowMemoryTrigger>();
  Frames(1);
  LogCapture log;
  engine::Application::RaiseLowMemory();
  EXPECT_TRUE(log.Mentions("low memory"));
}

}  // namespace
}  // namespace game
