// The game's scene numbers: each builds and becomes active without an error, the level scenes
// lead back to the menu, and a number nothing is registered for is refused.

#include <gtest/gtest.h>

#include "content/content_test_world.h"
#include "content/menu/scene_config.h"
#include "engine/core/scene.h"
#include "engine/input/key.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace content {
namespace {

class SceneRegistryTest : public ContentTestWorld {};

TEST_F(SceneRegistryTest, EverySceneNumberBuildsAndActivates) {
  const SceneConfig config = SceneConfig::Configured();
  for (int scene : {0, 1, 2, 3, config.airport, config.city, config.timedParking}) {
    SCOPED_TRACE("scene " + std::to_string(scene));
    errors.clear();
    ASSERT_TRUE(engine::SceneManager::IsRegistered(scene));
    Load(scene);
    Seconds(1);
    EXPECT_EQ(ActiveScene(), scene);
    // The level scenes' and the maps' screens are on their level canvas.
    const bool level = scene == 1 || scene == 2 || scene == 3 || scene == config.airport || scene == config.city ||
                       scene == config.timedParking;
    const engine::GameObject* canvas = Find(level ? "LevelCanvas" : "Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(canvas->GetComponent<engine::ui::Canvas>(), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
}

TEST_F(SceneRegistryTest, AnUnknownNumberIsRefusedAndTheSceneStays) {
  Load(2);
  errors.clear();
  EXPECT_EQ(engine::SceneManager::LoadSceneAsync(42), nullptr);
  Frames(3);
  EXPECT_EQ(ActiveScene(), 2);
  EXPECT_FALSE(errors.empty());
}

TEST_F(SceneRegistryTest, LevelScenesLeadBackToTheMenu) {
  SkipFirstRun();
  // The parking, slalom, drift and timed parking levels and the maps pause on the back key;
  // their pause panel leads back.
  const SceneConfig config = SceneConfig::Configured();
  for (int scene : {1, 2, 3, config.airport, config.city, config.timedParking}) {
    SCOPED_TRACE("scene " + std::to_string(scene));
    Load(scene);
    Harness().PressKey(engine::kBackKey);
    Frames(3);
    EXPECT_EQ(ActiveScene(), scene);
    Tap("LevelCanvas/Pause/MainMenu");
    Frames(3);
    EXPECT_EQ(ActiveScene(), 0);
  }
}

TEST_F(SceneRegistryTest, ANumberedModeNamesTheLevelTheMenuChose) {
  SkipFirstRun();
  Load(0);
  Tap("Canvas/DownMenu/Play");
  Seconds(1);
  Tap("Canvas/GameMode/Slalom");
  Frames(4);
  ASSERT_EQ(ActiveScene(), 2);
  const engine::GameObject* level = Find("LevelCanvas/ControlCanvas/Title/Level");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->GetComponent<engine::ui::Text>()->text, "Level 1");
  // The free-drive maps have no level numbers.
  Load(SceneConfig::Configured().airport);
  ASSERT_NE(Find("LevelCanvas/ControlCanvas/Title"), nullptr);
  EXPECT_EQ(Find("LevelCanvas/ControlCanvas/Title/Level"), nullptr);
}

}  // namespace
}  // namespace content
