#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"

using namespace engine;

namespace {

// One frame of the tween system with `count` float tweens running at once (endless ping-pong,
// so none ends during the measurement), each writing its own value through a setter.
void BM_AdvanceFloatTweens(benchmark::State& state) {
  World::Get().Reset();
  const int count = static_cast<int>(state.range(0));
  std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
  for (float& v : values) {
    Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 2.0f)
        .SetEase(Ease::OutQuart)
        .SetLoops(-1, LoopType::Yoyo);
  }
  TweenSystem& system = TweenSystem::Main();
  system.Advance(1.0f / 30.0f, 1.0f / 30.0f);  // every tween reads its start value
  for (auto _ : state) {
    system.Advance(1.0f / 30.0f, 1.0f / 30.0f);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * count);
  World::Get().Reset();
}
BENCHMARK(BM_AdvanceFloatTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Starting and finishing tweens: `count` short tweens created, run to completion and recycled.
void BM_StartAndFinishFloatTweens(benchmark::State& state) {
  World::Get().Reset();
  const int count = static_cast<int>(state.range(0));
  std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
  TweenSystem& system = TweenSystem::Main();
  for (auto _ : state) {
    for (float& v : values) Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.0f);
    system.Advance(1.0f / 30.0f, 1.0f / 30.0f);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * count);
  World::Get().Reset();
}
BENCHMARK(BM_StartAndFinishFloatTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
