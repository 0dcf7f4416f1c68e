// The other half of the drift targets: a player who does not hold a drift does not reach them.
// The scripted driver that does not countersteer (it kicks the tail out with the handbrake and the
// gas, then holds the wheel into the corner, as a player new to drifting does) spins or
// straightens within a second or two, over and over; on each arena's lines, on the open pad, in
// the level's time, it stays under the level's target.
#include <gtest/gtest.h>

#include <string>

#include "content/asset_paths.h"
#include "content/drift/drift_arenas.h"
#include "content/drift/drift_trial.h"
#include "engine/audio/audio_service.h"
#include "game/levels/layout_registry.h"
#include "game/levels/level_data.h"

namespace content::drift {
namespace {

TEST(DriftTargets, ADriverWhoCannotHoldADriftStaysUnderEveryTarget) {
  engine::AudioService::Open(engine::AudioOutput::Null);
  game::LayoutRegistry layouts;
  RegisterDriftArenas(layouts);
  auto levels = game::LevelDataDrift::Load(AssetDirectory() / game::LevelDataDrift::kAssetFile, layouts);
  ASSERT_TRUE(levels);
  ASSERT_EQ(levels->levels.size(), DriftArenas().size());
  for (std::size_t i = 0; i < DriftArenas().size(); ++i) {
    const Arena& arena = DriftArenas()[i];
    const game::LevelsDrift& level = levels->levels[i];
    SCOPED_TRACE(arena.name);
    DriftTrial trial(arena.circles, arena.start.Position(), arena.start.heading);
    trial.driver().settings.countersteer = false;
    trial.Run(level.levelTime);
    RecordProperty(arena.name + "_no_countersteer", std::to_string(trial.figures().score));
    EXPECT_LT(trial.figures().score, level.targetScore);
  }
  engine::AudioService::Close();
}

}  // namespace
}  // namespace content::drift
