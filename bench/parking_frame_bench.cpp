// Cost of one frame of a parking level (scene 1, level 1 of a fresh save) headless: the
// parking manager, the controls, the camera, the car's physics against the layout with its
// parked cars, and the UI, with the screen not drawn; and the same frame drawn at 1280 x 720 by
// GL ES on Mesa's software driver (llvmpipe) through SDL's offscreen driver.

#include <benchmark/benchmark.h>

#include "game/data/scene_numbers.h"
#include "scene_world.h"

namespace engine {
namespace {

void ParkingFrameLogicAndPhysics(benchmark::State& state) {
  bench::SceneWorld level(game::SceneNumbers::kParking, bench::AttachNoScreen);
  for (auto _ : state) level.Step();
  level.Report(state);
}
BENCHMARK(ParkingFrameLogicAndPhysics)->Unit(benchmark::kMicrosecond);

void ParkingFrameDrawnBySoftwareGl(benchmark::State& state) {
  bench::TimeGlOffscreenFrames(state, {.scene = game::SceneNumbers::kParking});
}
BENCHMARK(ParkingFrameDrawnBySoftwareGl)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
