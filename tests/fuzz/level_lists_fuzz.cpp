// The three level list loaders on any text: a list within the limits the level-number resolution
// needs, or nothing (with one error line), never a crash.
#include <string_view>

#include "fuzz/fuzz_target.h"
#include "game/levels/level_data.h"
#include "game/levels/level_resolution.h"

namespace {

const game::LayoutRegistry& Layouts() {
  static const game::LayoutRegistry layouts = [] {
    game::LayoutRegistry registry;
    for (const char* name : {"parking_01", "slalom_01", "drift_01", "barriers_01"}) {
      registry.Register(name, [](engine::Transform*) -> engine::GameObject* { return nullptr; });
    }
    return registry;
  }();
  return layouts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // Whatever list loads, every level number resolves to one of its entries.
  const std::int32_t numbers[] = {1, 2, 57, 1000, 2147483647};
  if (auto parking = game::LevelData::Parse(text, "fuzz", Layouts())) {
    for (std::int32_t n : numbers) {
      auto level = game::ResolveParkingLevel(n, *parking);
      if (level && (level->realLevelIndex < 0 || level->realLevelIndex >= static_cast<int>(parking->levels.size())))
        __builtin_trap();
    }
  }
  if (auto slalom = game::LevelDataSlalom::Parse(text, "fuzz", Layouts())) {
    for (std::int32_t n : numbers) {
      auto level = game::ResolveSlalomLevel(n, *slalom);
      if (level && (level->realLevelIndex < 0 || level->realLevelIndex >= static_cast<int>(slalom->levels.size()) ||
                    !(level->totalTime > 0.0f)))
        __builtin_trap();
    }
  }
  if (auto drift = game::LevelDataDrift::Parse(text, "fuzz", Layouts())) {
    for (std::int32_t n : numbers) {
      auto level = game::ResolveDriftLevel(n, *drift);
      if (level && (level->realLevelIndex < 0 || level->realLevelIndex >= static_cast<int>(drift->levels.size())))
        __builtin_trap();
    }
  }
  return 0;
}
