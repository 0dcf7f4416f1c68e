// The frame in which a parking level ends, against an ordinary frame of the same level: the end
// frame pays the level's money through the save manager and saves the progress record, as the
// level's reward step does. Timed in wall time, since the cost of a save is mostly waiting for the
// disk; the ratio of the two is the figure the frame budget holds (at most 1.5x).

#include <benchmark/benchmark.h>

#include "game/data/save_manager.h"
#include "game/data/scene_numbers.h"
#include "scene_world.h"

namespace engine {
namespace {

void ParkingOrdinaryFrame(benchmark::State& state) {
  bench::SceneWorld level(game::SceneNumbers::kParking, bench::AttachNoScreen);
  for (auto _ : state) level.Step();
}
BENCHMARK(ParkingOrdinaryFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

void ParkingLevelEndFrame(benchmark::State& state) {
  bench::SceneWorld level(game::SceneNumbers::kParking, bench::AttachNoScreen);
  game::SaveManager* save = game::SaveManager::instance;
  if (!save) {
    state.SkipWithError("the parking scene has no save manager");
    return;
  }
  for (auto _ : state) {
    save->AddMoney(250);
    benchmark::DoNotOptimize(save->SaveGameData());
    level.Step();
  }
  game::SaveManager::FlushSaves();
}
BENCHMARK(ParkingLevelEndFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace engine
