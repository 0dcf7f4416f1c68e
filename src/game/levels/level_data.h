#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/prefab.h"
#include "game/levels/layout_registry.h"

namespace game {

// The author-filled level lists of the three level modes, read from JSON assets under
// assets/levels/. Each asset is an object with a "levels" array; every entry names its layout
// template ("levelPrefab") by a name registered in a LayoutRegistry.
//
// Numbers are checked as the list loads, so a list that would make the level-number resolution
// divide by zero or index outside a list is refused (one error line naming the file and the
// entry at fault) and never loaded:
// - "levelName": optional text, default empty (no behaviour reads it);
// - "levelBonus": whole number, 0 to 2147483647;
// - "levelPrefab": text naming a registered template;
// - slalom "levelTime": number above 0; "maxMargin": number of at least 0 and below
//   "levelTime" + 2, so the time limit stays positive on every repeat;
// - drift "targetScore", "maxTargetScore": whole numbers, 0 to 2147483647; "levelTime": number
//   above 0; "barrierMapIndex": a valid index of the list's "barrierMaps", an array of
//   registered template names.
// - timed parking "levelReward": whole number, 0 to 2147483647; "levelTime": number above 0.
// Members not listed here are ignored.

// A parking level.
struct Levels {
  std::string levelName;
  std::int32_t levelBonus = 0;  // money paid for finishing the level
  engine::Prefab levelPrefab;   // the level layout
};

// The parking levels. The repeat rule past the end of the list divides by the count minus 4, so
// a list holds at least 5 entries.
struct LevelData {
  static constexpr int kMinimumCount = 5;
  static constexpr const char* kAssetFile = "levels/parking.json";

  std::vector<Levels> levels;

  // Reads the list; nothing (with one error line naming the file and the entry at fault) when
  // the file is missing or breaks the limits above.
  static std::optional<LevelData> Load(const std::filesystem::path& file, const LayoutRegistry& layouts);
  // The same for JSON text; `source` names it in the error line.
  static std::optional<LevelData> Parse(std::string_view json, std::string_view source, const LayoutRegistry& layouts);
};

// A slalom level.
struct LevelsSlalom {
  std::string levelName;
  std::int32_t levelBonus = 0;
  float levelTime = 0.0f;  // time limit in seconds before the list repeats
  float maxMargin = 0.0f;  // seconds by which the time limit shrinks on repeats
  engine::Prefab levelPrefab;  // the layout, holding one SlalomManager with its gates
};

struct LevelDataSlalom {
  static constexpr int kMinimumCount = 1;
  static constexpr const char* kAssetFile = "levels/slalom.json";

  std::vector<LevelsSlalom> levels;

  static std::optional<LevelDataSlalom> Load(const std::filesystem::path& file, const LayoutRegistry& layouts);
  static std::optional<LevelDataSlalom> Parse(std::string_view json, std::string_view source,
                                              const LayoutRegistry& layouts);
};

// A drift level.
struct LevelsDrift {
  std::string levelName;
  std::int32_t barrierMapIndex = 0;  // index into LevelDataDrift::barrierMaps
  std::int32_t levelBonus = 0;       // base money for finishing
  std::int32_t targetScore = 0;      // drift score needed before the list repeats
  std::int32_t maxTargetScore = 0;   // the target from the third repeat on
  float levelTime = 0.0f;            // seconds of play
  engine::Prefab levelPrefab;
};

struct LevelDataDrift {
  static constexpr int kMinimumCount = 1;
  static constexpr const char* kAssetFile = "levels/drift.json";

  std::vector<engine::Prefab> barrierMaps;  // sets of barriers placed beside a drift layout
  std::vector<LevelsDrift> levels;

  static std::optional<LevelDataDrift> Load(const std::filesystem::path& file, const LayoutRegistry& layouts);
  static std::optional<LevelDataDrift> Parse(std::string_view json, std::string_view source,
                                             const LayoutRegistry& layouts);
};

// A timed parking level: a layout of several bays to park in, in order, against the clock.
struct LevelsTimed {
  std::string levelName;
  std::int32_t levelBonus = 0;   // bonus paid for finishing, beside the reward
  std::int32_t levelReward = 0;  // money paid for finishing
  float levelTime = 0.0f;        // the time limit in seconds
  engine::Prefab levelPrefab;    // the layout, holding one FinishPosition per bay
};

// The timed parking levels. The spawner plays entry `selectedLevel` itself (not minus one), and
// past the end of the list it starts again from entry 0.
struct LevelDataTimed {
  static constexpr int kMinimumCount = 1;
  static constexpr const char* kAssetFile = "levels/timed_parking.json";

  std::vector<LevelsTimed> levels;

  static std::optional<LevelDataTimed> Load(const std::filesystem::path& file, const LayoutRegistry& layouts);
  static std::optional<LevelDataTimed> Parse(std::string_view json, std::string_view source,
                                             const LayoutRegistry& layouts);
};

}  // namespace game
