// Cost of the car model: building the body shell's geometry (done once per run, then shared),
// and putting a player car or a parked car into a scene from the shared meshes.

#include <benchmark/benchmark.h>

#include "content/car/body_shape.h"
#include "content/car/car_meshes.h"
#include "content/car/car_visual.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/scene/mesh_renderer.h"

namespace {

void BM_CarBodyShell(benchmark::State& state) {
  std::size_t triangles = 0;
  for (auto _ : state) {
    content::car::BodyShell shell = content::car::BuildBodyShell();
    triangles = 0;
    for (const auto& part : shell.parts) {
      for (const auto& mesh : part.byMaterial) triangles += mesh.indices.size() / 3;
    }
    benchmark::DoNotOptimize(shell);
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_CarBodyShell)->Unit(benchmark::kMillisecond);

template <bool kPlayer>
void BM_PlaceCar(benchmark::State& state) {
  engine::World::Get().Reset();
  content::car::CarMeshes::Get();  // built once, outside the timing
  double triangles = 0;
  for (auto _ : state) {
    engine::GameObject* car = kPlayer ? content::car::BuildPlayerCarVisual(nullptr)
                                      : content::car::BuildParkedCar(nullptr, engine::Color::White());
    benchmark::DoNotOptimize(car);
    triangles = 0;
    for (engine::MeshRenderer* r : car->GetComponentsInChildren<engine::MeshRenderer>()) {
      if (r->mesh) triangles += static_cast<double>(r->mesh->data().indices.size() / 3);
    }
    engine::DestroyImmediate(car);
  }
  // What one car puts in front of the renderer (shown parts only).
  state.counters["triangles"] = triangles;
  engine::World::Get().Reset();
}
BENCHMARK(BM_PlaceCar<true>)->Name("BM_PlacePlayerCar")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaceCar<false>)->Name("BM_PlaceParkedCar")->Unit(benchmark::kMicrosecond);

}  // namespace
