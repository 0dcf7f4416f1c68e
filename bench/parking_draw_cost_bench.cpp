// Where the drawing time of a parking frame goes on Mesa's software GL (llvmpipe): the heaviest
// parking frame (level 6, whose layout holds five parked cars, with a seed that draws the six
// more the filler places at most: eleven, the most any level places; levels 8, 10, 12 and 13
// can hold as many), whole and with parts of it left out, so that the cost of each part is the
// difference to the whole.
//
//   Whole        the frame as the player sees it
//   NoParkedCars the parked cars' renderers off
//   NoPlayerCar  the drivable car's renderers off
//   NoCars       both off: the lot, its props and scenery, the HUD
//   SmallScreen  the whole frame at 320 x 180: what it saves is the cost of filling pixels
//   LowQuality, MediumQuality  the whole frame at those quality settings (RenderQuality)
//
// Besides wall and main-thread CPU time, each reports all_threads_cpu_ms: the CPU time of the
// whole process per frame, the driver's pixel threads included.

#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <ctime>
#include <string_view>

#include "content/car/car_names.h"
#include "engine/core/random.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/render_output.h"
#include "engine/render/scene/render_quality.h"
#include "engine/render/scene/render_system.h"
#include "game/data/scene_numbers.h"
#include "scene_world.h"

namespace engine {
namespace {

using bench::SceneWorld;

// The level's draw of parked cars is random; with this seed level 6 holds eleven.
constexpr int kLevel = 6;
constexpr std::uint32_t kSeed = 4;
constexpr int kMostParkedCars = 11;

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

enum class Variant { Whole, NoParkedCars, NoPlayerCar, NoCars, SmallScreen, LowQuality, MediumQuality };

// Switches off every renderer under the objects called `name` in the subtree of `object`.
void DisableRenderers(const GameObject& object, std::string_view name) {
  if (object.name == name) {
    for (MeshRenderer* r : object.GetComponentsInChildren<MeshRenderer>(true)) r->setEnabled(false);
    return;
  }
  for (const auto& child : object.children()) DisableRenderers(*child, name);
}

void DisableCars(std::string_view name) {
  for (const auto& root : SceneManager::GetActiveScene().roots()) DisableRenderers(*root, name);
}

int CountNamed(const GameObject& object, std::string_view name) {
  int count = object.name == name ? 1 : 0;
  for (const auto& child : object.children()) count += CountNamed(*child, name);
  return count;
}

int ParkedCars() {
  int count = 0;
  for (const auto& root : SceneManager::GetActiveScene().roots()) count += CountNamed(*root, content::car::names::kParkedCar);
  return count;
}

void ParkingDrawCost(benchmark::State& state) {
  const auto variant = static_cast<Variant>(state.range(0));
  const bool small = variant == Variant::SmallScreen;
  bool gl = false;
  SceneWorld level({.scene = game::SceneNumbers::kParking, .level = kLevel, .seed = kSeed}, [&](RenderSystem& renderer) {
    renderer.SetOutput(RenderOutput::Create(
        {.headless = true, .screenshot = true, .width = small ? 320 : bench::kWidth, .height = small ? 180 : bench::kHeight}));
    gl = renderer.output()->backend() == RenderBackend::GlOffscreen;
  });
  if (!gl) {
    state.SkipWithError("no offscreen GL ES 3.0 context");
    return;
  }
  const int parked = ParkedCars();
  if (parked != kMostParkedCars) {
    state.SkipWithError("the level no longer places the most parked cars with this seed; choose another");
    return;
  }
  if (variant == Variant::NoParkedCars || variant == Variant::NoCars) DisableCars(content::car::names::kParkedCar);
  if (variant == Variant::NoPlayerCar || variant == Variant::NoCars) DisableCars(content::car::names::kPlayerCar);
  if (variant == Variant::LowQuality) RenderQuality::current = RenderQuality::Low();
  if (variant == Variant::MediumQuality) RenderQuality::current = RenderQuality::Medium();
  level.Step();
  glFinish();
  const double processStart = ProcessCpuSeconds();
  for (auto _ : state) {
    level.Step();
    glFinish();
  }
  // The driver's pixel threads' work with the main thread's: on a loaded machine wall time
  // swings with what else runs, the work done for a frame much less.
  state.counters["all_threads_cpu_ms"] =
      1e3 * (ProcessCpuSeconds() - processStart) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  level.Report(state);
  state.counters["parked_cars"] = parked;
  RenderQuality::current = RenderQuality::High();
}
BENCHMARK(ParkingDrawCost)
    ->ArgName("variant")
    ->DenseRange(0, 6)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace engine
