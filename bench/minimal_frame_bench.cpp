// The yardstick of the frame budget: the frame of the minimal SDL + GL ES program
// (bench/startup/minimal_gles_start.cpp) at 1280 x 720 on the same context as the game's frame
// benchmarks: viewport, clear of colour and depth, the swap (offscreen, the game's fence on the
// previous frame), and glFinish, as the scene frame benchmarks end each frame. scripts/
// measure-frame divides the parking frame by it.

#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include "engine/core/log.h"
#include "engine/render/gl/gl_context.h"
#include "scene_world.h"

namespace engine {
namespace {

void MinimalClearAndSwapFrame(benchmark::State& state) {
  auto previous = Log::SetSink([](LogLevel, std::string_view) {});
  auto context = GlContext::Create({.offscreen = true, .width = bench::kWidth, .height = bench::kHeight});
  Log::SetSink(std::move(previous));
  if (!context) {
    state.SkipWithError("no offscreen GL ES 3.0 context");
    return;
  }
  const glm::ivec2 size = context->DrawableSize();
  for (auto _ : state) {
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.2f, 0.4f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    context->SwapBuffers();
    glFinish();
  }
  state.SetLabel(context->Renderer());
}
BENCHMARK(MinimalClearAndSwapFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
