// The level scene builder with a mode of its own: a minimal mode manager plugged into it gets the
// shared screens and data, starts its level before any other component's first frame, has its
// check called every frame while the level runs, and the panels' buttons reach its handlers.

#include "content/scenes/level_scene.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "content/content_test_world.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/key.h"
#include "game/data/save_manager.h"
#include "game/driving/control_ui.h"
#include "game/levels/car_position.h"
#include "game/levels/level_session.h"

namespace content {
namespace {

using engine::GameObject;

constexpr int kProbeScene = 90;
const engine::Vector3 kStart{3.0f, 0.0f, 7.0f};

// The smallest mode: a layout holding only its start marker, a count of its checks, and a way to
// end the level on its failure panel.
class ProbeMode : public game::LevelMode<ProbeMode> {
 public:
  static inline int inits = 0;
  int checks = 0;
  engine::Ref<GameObject> gameOver;  // set by the mode's own wiring

  void Init() override {
    ++inits;
    StartLevel("probe", Layout, game::SlalomAndDriftFallbackPose());
  }
  void CheckLevel() override { ++checks; }
  void Fail() { ShowResult(gameOver); }
  void Complete() { ShowCompleted(); }

 private:
  static GameObject* Layout(engine::Transform* parent) {
    GameObject* layout = GameObject::Create("probe layout", parent);
    GameObject* marker = GameObject::Create("start", layout->transform());
    marker->transform()->setPosition(kStart);
    marker->AddComponent<game::CarPosition>();
    return layout;
  }
};

// What a mode must define is stated by the session: leaving either member out leaves the
// manager abstract, so the builder's AddComponent does not compile.
struct WithoutCheck : game::LevelMode<WithoutCheck> {
  void Init() override {}
};
struct WithoutInit : game::LevelMode<WithoutInit> {
  void CheckLevel() override {}
};
static_assert(std::is_abstract_v<WithoutCheck>);
static_assert(std::is_abstract_v<WithoutInit>);
static_assert(!std::is_abstract_v<ProbeMode>);

class LevelSceneTest : public ContentTestWorld {
 protected:
  void SetUp() override {
    ContentTestWorld::SetUp();
    ProbeMode::inits = 0;
    engine::SceneManager::Register(kProbeScene, "Probe", [] {
      level_scene::LevelScene scene;
      scene.buildWorld = [] { GameObject::Create("probe world"); };
      scene.screens.modeTitleKey = "mode_slalom";
      level_scene::BuildLevelScene<ProbeMode>(scene, [](ProbeMode& mode, const level_ui::LevelHud& hud) {
        mode.gameOver = hud.gameOver;
      });
    });
  }

  ProbeMode* Mode() const { return ProbeMode::instance.get(); }
};

TEST_F(LevelSceneTest, TheBuilderWiresTheSharedScreensAndDataAndStartsTheLevelFirst) {
  Load(kProbeScene);
  ProbeMode* mode = Mode();
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(ProbeMode::inits, 1);
  EXPECT_TRUE(errors.empty()) << errors.front();

  EXPECT_EQ(mode->gameObject()->name, "GameManager");
  EXPECT_EQ(mode->pause.get(), Find("LevelCanvas/Pause"));
  EXPECT_EQ(mode->settings.get(), Find("LevelCanvas/Settings"));
  EXPECT_EQ(mode->completed.get(), Find("LevelCanvas/Completed"));
  EXPECT_EQ(mode->controlCanvas.get(), Find("LevelCanvas/ControlCanvas"));
  EXPECT_EQ(mode->gameOver.get(), Find("LevelCanvas/GameOver")) << "the mode's own wiring ran";
  EXPECT_NE(mode->background.get(), nullptr);
  EXPECT_NE(mode->skillLevelText.get(), nullptr);
  EXPECT_NE(mode->skillData, nullptr);
  ASSERT_NE(mode->playerCars, nullptr);
  EXPECT_EQ(mode->playerCars->cars.size(), 1u);
  EXPECT_TRUE(static_cast<bool>(mode->skillPop));
  EXPECT_NE(game::SaveManager::instance.get(), nullptr) << "a level started on its own has a save manager";
  EXPECT_NE(Find("probe world"), nullptr);

  // The car stands on the layout's marker, and the controls took it on their first frame.
  ASSERT_NE(mode->currentCar.get(), nullptr);
  EXPECT_NEAR(glm::distance(mode->carPos, kStart), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(mode->currentCar->transform()->position(), kStart), 0.0f, 0.2f);
  ASSERT_NE(game::ControlUI::instance.get(), nullptr);
  EXPECT_EQ(game::ControlUI::instance->targetCar.get(), mode->currentCar.get());
}

TEST_F(LevelSceneTest, TheModesCheckRunsEveryFrameUntilTheLevelEnds) {
  Load(kProbeScene);
  ProbeMode* mode = Mode();
  ASSERT_NE(mode, nullptr);
  const int before = mode->checks;
  EXPECT_GE(before, 1);
  Frames(5);
  EXPECT_EQ(mode->checks, before + 5);

  mode->Fail();
  EXPECT_TRUE(mode->isGameEnded);
  EXPECT_FALSE(mode->updateControl);
  EXPECT_TRUE(mode->gameOver->activeSelf());
  EXPECT_FALSE(mode->controlCanvas->activeSelf());
  Frames(5);
  EXPECT_EQ(mode->checks, before + 5);
  // Once ended, the back key no longer pauses.
  Harness().PressKey(engine::kBackKey);
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(LevelSceneTest, ThePanelsButtonsReachTheModesHandlers) {
  Load(kProbeScene);
  Tap("LevelCanvas/ControlCanvas/Corner/Pause");
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  EXPECT_TRUE(Find("LevelCanvas/Pause")->activeSelf());
  Tap("LevelCanvas/Pause/Continue");
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_FALSE(Find("LevelCanvas/Pause")->activeSelf());

  // Restart builds the scene again: a new manager starts its level.
  Tap("LevelCanvas/ControlCanvas/Corner/Pause");
  Tap("LevelCanvas/Pause/Restart");
  Frames(3);
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_EQ(ProbeMode::inits, 2);
  EXPECT_EQ(ActiveScene(), kProbeScene);

  // Next level raises the selected level and builds the scene again.
  ASSERT_NE(Mode(), nullptr);
  const int selected = game::SaveManager::instance->selectedLevel;
  Mode()->Complete();
  Seconds(1);
  Tap("LevelCanvas/Completed/NextLevel");
  Frames(3);
  EXPECT_EQ(game::SaveManager::instance->selectedLevel, selected + 1);
  EXPECT_EQ(ProbeMode::inits, 3);

  Tap("LevelCanvas/ControlCanvas/Corner/Pause");
  Tap("LevelCanvas/Pause/MainMenu");
  Frames(3);
  EXPECT_EQ(ActiveScene(), 0);
  EXPECT_EQ(Mode(), nullptr);
}

}  // namespace
}  // namespace content
