// Cost of one frame of a timed parking level (level 1 of the timed scene) headless: the timed
// parking manager with its clock, the spawner's lot with its parked cars, the finish marker, the
// gear lever and the other controls, the camera, the car's physics and the UI, with the screen
// not drawn; and the same frame drawn at 1280 x 720 by GL ES on Mesa's software driver (llvmpipe)
// through SDL's offscreen driver. Compare with the parking frames in the same run.

#include <benchmark/benchmark.h>

#include "content/menu/scene_config.h"
#include "scene_world.h"

namespace engine {
namespace {

int TimedScene() { return content::SceneConfig::Configured().timedParking; }

void TimedParkingFrameLogicAndPhysics(benchmark::State& state) {
  bench::SceneWorld level({.scene = TimedScene(), .level = 1}, bench::AttachNoScreen);
  for (auto _ : state) level.Step();
  level.Report(state);
}
BENCHMARK(TimedParkingFrameLogicAndPhysics)->Unit(benchmark::kMicrosecond);

void TimedParkingFrameDrawnBySoftwareGl(benchmark::State& state) {
  bench::TimeGlOffscreenFrames(state, {.scene = TimedScene(), .level = 1});
}
BENCHMARK(TimedParkingFrameDrawnBySoftwareGl)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
