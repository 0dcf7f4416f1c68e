// Where the drawing time of a parking frame goes on Mesa's software GL (llvmpipe): the same
// frame as ParkingFrameDrawnBySoftwareGl with a fixed random seed (six parked cars), whole and
// with parts of it left out, so that the cost of each part is the difference to the whole.
//
//   Whole        the frame as the player sees it
//   NoParkedCars the parked cars' renderers off
//   NoPlayerCar  the drivable car's renderers off
//   NoCars       both off: the lot, its props and scenery, the HUD
//   SmallScreen  the whole frame at 320 x 180: what is left is per-vertex and per-draw cost

#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <cstdio>
#include <string_view>
#include <vector>

#include "content/car/car_names.h"
#include "engine/core/random.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/render_output.h"
#include "engine/render/scene/render_system.h"
#include "game/menu/scene_numbers.h"
#include "scene_world.h"

namespace engine {
namespace {

using bench::SceneWorld;

// The level's draw of parked cars is random; this seed gives the fullest lot (six).
constexpr std::uint32_t kSeed = 3;

enum class Variant { Whole, NoParkedCars, NoPlayerCar, NoCars, SmallScreen };

void DisableRenderers(const Transform& root, std::string_view name) {
  for (int i = 0; i < root.childCount(); ++i) {
    Transform* child = root.GetChild(i);
    if (child->gameObject()->name == name) {
      for (MeshRenderer* r : child->gameObject()->GetComponentsInChildren<MeshRenderer>(true)) r->setEnabled(false);
    } else {
      DisableRenderers(*child, name);
    }
  }
}

void DisableCars(std::string_view name) {
  for (const auto& root : SceneManager::GetActiveScene().roots()) DisableRenderers(*root->transform(), name);
}

long Dump(const Transform& t, int depth) {
  long tris = 0;
  if (auto* r = t.gameObject()->GetComponent<MeshRenderer>(); r && r->mesh) tris += r->mesh->data().indices.size() / 3;
  std::vector<long> kids;
  for (int i = 0; i < t.childCount(); ++i) tris += Dump(*t.GetChild(i), depth + 1);
  if (tris > 2000 && depth < 5) std::printf("%*s%s %ld active=%d\n", depth * 2, "", t.gameObject()->name.c_str(), tris, (int)t.gameObject()->activeInHierarchy());
  return tris;
}

void ParkingDrawCost(benchmark::State& state) {
  const auto variant = static_cast<Variant>(state.range(0));
  const bool small = variant == Variant::SmallScreen;
  Random::Seed(kSeed);
  bool gl = false;
  SceneWorld level(game::SceneNumbers::kParking, [&](RenderSystem& renderer) {
    renderer.SetOutput(RenderOutput::Create(
        {.headless = true, .screenshot = true, .width = small ? 320 : bench::kWidth, .height = small ? 180 : bench::kHeight}));
    gl = renderer.output()->backend() == RenderBackend::GlOffscreen;
  });
  if (!gl) {
    state.SkipWithError("no offscreen GL ES 3.0 context");
    return;
  }
  if (variant == Variant::NoParkedCars || variant == Variant::NoCars) DisableCars(content::car::names::kParkedCar);
  if (variant == Variant::NoPlayerCar || variant == Variant::NoCars) DisableCars(content::car::names::kPlayerCar);
  level.Step();
  if (variant == Variant::Whole) for (const auto& root : SceneManager::GetActiveScene().roots()) Dump(*root->transform(), 0);
  glFinish();
  for (auto _ : state) {
    level.Step();
    glFinish();
  }
  level.Report(state);
  state.counters["scene_triangles"] = RenderSystem::Main().lastFrameStats().triangles;
}
BENCHMARK(ParkingDrawCost)
    ->ArgName("variant")
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace engine
