#include "engine/core/scene_load.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"

using namespace engine;

namespace {

struct Step {
  SceneLoadStage stage;
  float progress;
  bool activate;
};

// Advances a load frame by frame until it is due for activation, noting each frame's stage
// (after the step), progress and answer, and how many times the build ran.
std::vector<Step> RunToActivation(SceneLoad& load, int& builds) {
  std::vector<Step> steps;
  for (int frame = 0; frame < 10; ++frame) {
    const bool activate = load.Advance([&builds](SceneLoad&) { ++builds; });
    steps.push_back({load.stage(), load.operation()->progress, activate});
    if (activate) break;
  }
  return steps;
}

TEST(SceneLoadTest, AnAsyncLoadSpendsAFrameInEachStageInOrder) {
  SceneLoad load(3, true);
  EXPECT_EQ(load.stage(), SceneLoadStage::Requested);
  EXPECT_EQ(load.operation()->progress, 0.0f);
  int builds = 0;
  const std::vector<Step> steps = RunToActivation(load, builds);
  ASSERT_EQ(steps.size(), 4u);
  const Step expected[] = {
      {SceneLoadStage::Build, 0.0f, false},      // the asking frame shows 0
      {SceneLoadStage::ShowBuilt, 0.9f, false},  // built at the end of the next one
      {SceneLoadStage::Activate, 0.9f, false},   // one frame drawn at 0.9
      {SceneLoadStage::Activate, 0.9f, true},    // replaced at the end of the frame after
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].stage, expected[i].stage) << "frame " << i;
    EXPECT_FLOAT_EQ(steps[i].progress, expected[i].progress) << "frame " << i;
    EXPECT_EQ(steps[i].activate, expected[i].activate) << "frame " << i;
  }
  EXPECT_EQ(builds, 1);
  EXPECT_FALSE(load.operation()->isDone);
  load.Finish();
  EXPECT_EQ(load.operation()->progress, 1.0f);
  EXPECT_TRUE(load.operation()->isDone);
}

TEST(SceneLoadTest, ALoadOfThisFrameBuildsAndActivatesAtOnce) {
  SceneLoad load(1, false);
  EXPECT_EQ(load.stage(), SceneLoadStage::Build);
  int builds = 0;
  const std::vector<Step> steps = RunToActivation(load, builds);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_TRUE(steps[0].activate);
  EXPECT_FLOAT_EQ(steps[0].progress, 0.9f);
  EXPECT_EQ(builds, 1);
}

// Through the world: a load asked for while the old scene is being removed (in a component's
// OnDestroy) is taken, because the finished load is off the world before activation starts.
class Leaver : public Component {
 public:
  static inline std::shared_ptr<AsyncOperation> next;
  void OnDestroy() override { next = SceneManager::LoadSceneAsync(1); }
};

TEST(SceneLoadTest, TheOldScenesRemovalMayAskForTheNextLoad) {
  World::Get().Reset();
  SceneManager::ClearRegistry();
  SceneManager::Register(0, "first", [] { GameObject::Create("first")->AddComponent<Leaver>(); });
  SceneManager::Register(1, "second", [] { GameObject::Create("second"); });
  SceneManager::Register(2, "third", [] { GameObject::Create("third"); });
  SceneManager::LoadScene(0);
  World::Get().Step(1.0f / 30.0f);
  ASSERT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
  SceneManager::LoadScene(2);
  World::Get().Step(1.0f / 30.0f);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 2);
  ASSERT_NE(Leaver::next, nullptr);
  for (int frame = 0; frame < 4; ++frame) World::Get().Step(1.0f / 30.0f);
  EXPECT_TRUE(Leaver::next->isDone);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
  Leaver::next.reset();
  World::Get().Reset();
  SceneManager::ClearRegistry();
}

}  // namespace
