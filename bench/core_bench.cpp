#include <benchmark/benchmark.h>

#include "engine/core/time.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// A component with a little per-frame work, like a game controller polling its state.
class Spinner : public Component {
 public:
  float angle = 0;
  void Update() override {
    angle += 90.0f * Time::deltaTime;
    if (angle > 360.0f) angle -= 360.0f;
  }
};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
  World& world = World::Get();
  world.Reset();
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) GameObject::Create("spinner")->AddComponent<Spinner>();
  world.Step(1.0f / 30.0f);
  for (auto _ : state) world.Step(1.0f / 30.0f);
  state.SetItemsProcessed(state.iterations() * count);
  world.Reset();
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(1000)->Unit(benchmark::kMicrosecond);

Coroutine Tick() {
  for (;;) co_await NextFrame();
}

class Ticker : public Component {};

void BM_FrameWithRunningRoutines(benchmark::State& state) {
  World& world = World::Get();
  world.Reset();
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* t = GameObject::Create("ticker")->AddComponent<Ticker>();
    t->StartCoroutine(Tick());
  }
  for (auto _ : state) world.Step(1.0f / 30.0f);
  state.SetItemsProcessed(state.iterations() * count);
  world.Reset();
}
BENCHMARK(BM_FrameWithRunningRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
