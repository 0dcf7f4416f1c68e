// Cost of one frame of a drift level in the middle of a slide: level 4 (a circle round a concrete
// island inside a ring of tyres), the scripted drift driver at the wheel, so the drift manager scores and the drift
// display shows its points, multiplier and break indicator; the car's physics with the drift
// tune-up, the barriers, the camera and the UI. Headless with the screen not drawn, and the same
// frame drawn at 1280 x 720 by GL ES on Mesa's software driver (llvmpipe) through SDL's
// offscreen driver. Compare with the parking frames in the same run (scripts/measure-frame).

#include <benchmark/benchmark.h>

#include "game/data/scene_numbers.h"
#include "game/levels/drift_level_driver.h"
#include "game/levels/game_manager_drift.h"
#include "scene_world.h"

namespace engine {
namespace {

constexpr int kLevel = 4;

// The drift driver takes the car, the slide is thrown and settles; the clock is set far off so
// that the level runs on through every timed frame.
void IntoTheSlide(bench::SceneWorld& world) {
  game::GameManagerDrift* level = game::GameManagerDrift::instance;
  if (!level) return;
  game::StartScriptedDrift(*level);
  level->totalTime = 1e6f;
  for (int i = 0; i < 30 * 10; ++i) world.Step();
}

void DriftFrameLogicAndPhysics(benchmark::State& state) {
  bench::SceneWorld world({.scene = game::SceneNumbers::kDrift, .level = kLevel}, bench::AttachNoScreen);
  IntoTheSlide(world);
  const game::GameManagerDrift* level = game::GameManagerDrift::instance;
  double drifting = 0, frames = 0;
  for (auto _ : state) {
    world.Step();
    drifting += level && level->driftManager && level->driftManager->isDriftActive ? 1 : 0;
    ++frames;
  }
  world.Report(state);
  state.counters["drifting_share"] = frames > 0 ? drifting / frames : 0;
}
BENCHMARK(DriftFrameLogicAndPhysics)->Unit(benchmark::kMicrosecond);

void DriftFrameDrawnBySoftwareGl(benchmark::State& state) {
  bool gl = false;
  bench::SceneWorld world({.scene = game::SceneNumbers::kDrift, .level = kLevel}, bench::AttachGlOffscreen(gl));
  if (!gl) {
    state.SkipWithError("no offscreen GL ES 3.0 context");
    return;
  }
  IntoTheSlide(world);
  glFinish();
  for (auto _ : state) {
    world.Step();
    glFinish();
  }
  world.Report(state);
}
BENCHMARK(DriftFrameDrawnBySoftwareGl)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
