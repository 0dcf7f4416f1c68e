// Cost of one frame of a parking level (scene 1, level 1 of a fresh save) headless: the
// parking manager, the controls, the camera, the car's physics against the layout with its
// parked cars, and the UI, with the screen not drawn; and the same frame drawn at 1280 x 720 by
// GL ES on Mesa's software driver (llvmpipe) through SDL's offscreen driver.

#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include "engine/render/scene/render_output.h"
#include "engine/render/scene/render_system.h"
#include "game/menu/scene_numbers.h"
#include "scene_world.h"

namespace engine {
namespace {

using bench::kHeight;
using bench::kWidth;
using bench::SceneWorld;

void ParkingFrameLogicAndPhysics(benchmark::State& state) {
  SceneWorld level(game::SceneNumbers::kParking, [](RenderSystem& renderer) {
    renderer.SetOutput(RenderOutput::Create({.headless = true, .screenshot = false, .width = kWidth, .height = kHeight}));
  });
  for (auto _ : state) level.Step();
  level.Report(state);
}
BENCHMARK(ParkingFrameLogicAndPhysics)->Unit(benchmark::kMicrosecond);

void ParkingFrameDrawnBySoftwareGl(benchmark::State& state) {
  bool gl = false;
  SceneWorld level(game::SceneNumbers::kParking, [&gl](RenderSystem& renderer) {
    renderer.SetOutput(RenderOutput::Create({.headless = true, .screenshot = true, .width = kWidth, .height = kHeight}));
    gl = renderer.output()->backend() == RenderBackend::GlOffscreen;
  });
  if (!gl) {
    state.SkipWithError("no offscreen GL ES 3.0 context");
    return;
  }
  glFinish();
  for (auto _ : state) {
    level.Step();
    glFinish();
  }
  level.Report(state);
}
BENCHMARK(ParkingFrameDrawnBySoftwareGl)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
