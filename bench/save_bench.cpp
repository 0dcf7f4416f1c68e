#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/data/car_data_asset.h"
#include "game/data/record_json.h"
#include "game/data/save_manager.h"

namespace {

// A save manager with the first-run car data and some progress, keeping its records in a
// directory of its own that is removed afterwards.
struct ScratchSave {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("marvek-save-bench-" + std::to_string(::getpid()));
  game::SaveManager* manager = nullptr;

  ScratchSave() {
    engine::World::Get().Reset();
    game::SaveManager::SetStoreDirectory(dir);
    manager = engine::GameObject::Create("SaveManager")->AddComponent<game::SaveManager>();
    manager->playerMoney = 123456;
    manager->unlockedParking = 42;
    manager->skillLevel = 5;
  }
  ~ScratchSave() {
    engine::World::Get().Reset();
    game::SaveManager::SetStoreDirectory({});
    std::filesystem::remove_all(dir);
  }
};

// A whole save, to the disk: the frame's part and the background writer's (see
// level_end_frame_bench.cpp for what the frame alone pays).
void BM_SaveGameData(benchmark::State& state) {
  ScratchSave save;
  for (auto _ : state) {
    benchmark::DoNotOptimize(save.manager->SaveGameData());
    game::SaveManager::FlushSaves();
  }
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(save.dir / "gd"));
}
BENCHMARK(BM_SaveGameData);

void BM_SaveCars(benchmark::State& state) {
  ScratchSave save;
  for (auto _ : state) {
    benchmark::DoNotOptimize(save.manager->SaveCars());
    game::SaveManager::FlushSaves();
  }
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(save.dir / "cd"));
}
BENCHMARK(BM_SaveCars);

// Both records present: decrypt, parse, and apply car 0 to the live car data.
void BM_SaveManagerLoad(benchmark::State& state) {
  ScratchSave save;
  save.manager->SaveGameData();
  save.manager->SaveCars();
  for (auto _ : state) {
    save.manager->Load();
    benchmark::DoNotOptimize(save.manager->playerMoney);
  }
}
BENCHMARK(BM_SaveManagerLoad);

// The JSON layer alone, for the per-car record.
void BM_CarDataJsonRoundTrip(benchmark::State& state) {
  const game::CarData data = game::FirstRunCarData();
  for (auto _ : state) benchmark::DoNotOptimize(game::ParseRecord<game::CarData>(game::ToJson(data)));
}
BENCHMARK(BM_CarDataJsonRoundTrip);

}  // namespace
