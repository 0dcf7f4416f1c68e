// Every drift level can be finished: the scripted steady drift of the real car (gas pedal up or
// down, steering and handbrake only, as a player drives) round the arena's circles in the real
// level scene reaches the level's target within its time and ends on the success panel. The
// scores it makes are the figures the targets were set from (docs/drift-levels.md).
// DriftTargets holds the other half: a driver who does not countersteer stays under them.
#include <string>

#include "content/content_test_world.h"
#include "content/drift/drift_arenas.h"
#include "content/scenes/save_manager_object.h"
#include "game/data/save_manager.h"
#include "game/data/scene_numbers.h"
#include "game/levels/drift_level_driver.h"
#include "game/levels/game_manager_drift.h"

namespace content::drift {
namespace {

class DriftLevels : public ContentTestWorld, public ::testing::WithParamInterface<int> {
 protected:
  struct Result {
    int score = 0, target = 0, hits = 0;
    bool completed = false, tryAgain = false;
  };

  Result Play(int level) {
    EnsureSaveManager();
    game::SaveManager::instance->selectedLevel = level;
    Load(game::SceneNumbers::kDrift);
    game::GameManagerDrift* manager = game::GameManagerDrift::instance;
    Result result;
    if (!manager) return result;
    EXPECT_NE(game::StartScriptedDrift(*manager), nullptr);
    bool hit = false;
    for (int frame = 0; frame < 30 * 120 && manager->updateControl; ++frame) {
      Frames(1);
      const bool now = manager->driftManager && manager->driftManager->isCarHit;
      if (now && !hit) ++result.hits;
      hit = now;
    }
    result.score = manager->totalDriftScore;
    result.target = manager->targetScore;
    result.completed = manager->completed && manager->completed->activeSelf();
    result.tryAgain = manager->tryAgain && manager->tryAgain->activeSelf();
    return result;
  }
};

TEST_P(DriftLevels, AScriptedSteadyDriftReachesTheTargetInTime) {
  const int level = GetParam();
  const Result r = Play(level);
  RecordProperty("score", std::to_string(r.score));
  RecordProperty("target", std::to_string(r.target));
  RecordProperty("barrier_hits", std::to_string(r.hits));
  EXPECT_GE(r.score, r.target) << "level " << level;
  EXPECT_TRUE(r.completed);
  EXPECT_FALSE(r.tryAgain);
  // On the open pads and round the single circles a steady drift keeps off every barrier; in
  // the walled figure eights the swing from one loop to the other may brush a wall.
  if (level <= 5) {
    EXPECT_EQ(r.hits, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, DriftLevels, ::testing::Range(1, 13));

}  // namespace
}  // namespace content::drift
