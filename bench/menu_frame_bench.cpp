// Cost of one frame of the menu scene headless: the menu's logic, layout, tweens and the draw
// submission, with the screen not drawn (as a plain headless run), drawn by the software device,
// and drawn by GL ES through SDL's offscreen driver (as a headless run with a screenshot).
//
// The world is set up as the game's headless loop sets it up (texts, links, null audio, the
// renderer and the UI on top of it, a 1280 x 720 screen), scene 0 is loaded and run for two
// seconds so that its opening transitions are over, and then each iteration is one
// World::Step(1/30) of the idle menu.

#include <benchmark/benchmark.h>

#include "scene_world.h"
#include "engine/render/soft/soft_device.h"

namespace engine {
namespace {

using bench::SceneWorld;
using bench::kWidth;
using bench::kHeight;

// (a) A plain headless run: the software device, the screen not drawn.
void MenuFrameNoScreen(benchmark::State& state) {
  SceneWorld menu(0, bench::AttachNoScreen);
  for (auto _ : state) menu.Step();
  menu.Report(state);
}
BENCHMARK(MenuFrameNoScreen)->Unit(benchmark::kMicrosecond);

// (b) The software device drawing the whole screen, as where no GL context can be made.
void MenuFrameSoftwareScreen(benchmark::State& state) {
  SoftwareDevice device(kWidth, kHeight);  // outlives the world, which detaches it
  SceneWorld menu(0, [&device](RenderSystem& renderer) { renderer.SetDevice(&device, true); });
  for (auto _ : state) menu.Step();
  menu.Report(state);
}
BENCHMARK(MenuFrameSoftwareScreen)->Unit(benchmark::kMillisecond);

// (c) GL ES offscreen, as a headless run with a screenshot.
void MenuFrameGlOffscreen(benchmark::State& state) { bench::TimeGlOffscreenFrames(state, {.scene = 0}); }
BENCHMARK(MenuFrameGlOffscreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
