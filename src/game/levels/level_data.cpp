#include "game/levels/level_data.h"

#include <cstddef>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "game/levels/level_entry_reader.h"

namespace game {
namespace {

using Json = nlohmann::json;

std::nullopt_t ListError(std::string_view mode, std::string_view source, std::string_view what) {
  engine::Log::Error("{} level list {}: {}; the levels are not loaded", mode, source, what);
  return std::nullopt;
}

// The root object of a list, or nothing after reporting why not.
std::optional<Json> ParseRoot(std::string_view json, std::string_view mode, std::string_view source) {
  Json root = Json::parse(json, nullptr, false);
  if (!root.is_object()) return ListError(mode, source, "the text is not a JSON object");
  return root;
}

// Reads every element of the array `member` of `root` with `read(reader)`, which returns an
// optional entry. Nothing after reporting the first fault, or when there are fewer than `minimum`.
template <class Entry, class Read>
std::optional<std::vector<Entry>> ReadArray(const Json& root, const char* member, const char* label, int minimum,
                                            std::string_view mode, std::string_view source,
                                            const LayoutRegistry& layouts, Read read) {
  auto array = root.find(member);
  if (array == root.end() || !array->is_array()) {
    return ListError(mode, source, fmt::format("there is no \"{}\" array", member));
  }
  if (array->size() < static_cast<std::size_t>(minimum)) {
    return ListError(mode, source,
                     fmt::format("\"{}\" holds {} entries; at least {} are needed", member, array->size(), minimum));
  }
  std::vector<Entry> entries;
  for (std::size_t i = 0; i < array->size(); ++i) {
    LevelEntryReader reader((*array)[i], fmt::format("{} {}", label, i), layouts);
    std::optional<Entry> entry = read(reader);
    if (!entry) return ListError(mode, source, reader.error());
    entries.push_back(std::move(*entry));
  }
  return entries;
}

// The members every level entry has. Every member is read, so the first fault in member order
// is the one reported.
template <class Entry>
bool ReadCommon(LevelEntryReader& reader, Entry& entry) {
  auto name = reader.OptionalText("levelName");
  auto bonus = reader.Integer("levelBonus", 0);
  auto layout = reader.Layout("levelPrefab");
  if (!name || !bonus || !layout) return false;
  entry.levelName = std::move(*name);
  entry.levelBonus = *bonus;
  entry.levelPrefab = std::move(*layout);
  return true;
}

std::optional<Levels> ReadParking(LevelEntryReader& reader) {
  Levels entry;
  if (!reader.IsObject() || !ReadCommon(reader, entry)) return std::nullopt;
  return entry;
}

std::optional<LevelsSlalom> ReadSlalom(LevelEntryReader& reader) {
  LevelsSlalom entry;
  if (!reader.IsObject()) return std::nullopt;
  const bool common = ReadCommon(reader, entry);
  auto time = reader.Number("levelTime", 0.0f, false);
  auto margin = reader.Number("maxMargin", 0.0f, true);
  if (!common || !time || !margin) return std::nullopt;
  // From the third repeat on the limit is levelTime - maxMargin + 2 seconds; it must stay positive.
  if (*time - *margin + 2.0f <= 0.0f) {
    return reader.Fail(fmt::format("has \"maxMargin\" {} not below \"levelTime\" {} + 2", *margin, *time));
  }
  entry.levelTime = *time;
  entry.maxMargin = *margin;
  return entry;
}

// A drift entry; `barrierMapCount` bounds its barrier map index.
std::optional<LevelsDrift> ReadDrift(LevelEntryReader& reader, std::size_t barrierMapCount) {
  LevelsDrift entry;
  if (!reader.IsObject()) return std::nullopt;
  const bool common = ReadCommon(reader, entry);
  auto map = reader.Integer("barrierMapIndex", 0);
  auto target = reader.Integer("targetScore", 0);
  auto maxTarget = reader.Integer("maxTargetScore", 0);
  auto time = reader.Number("levelTime", 0.0f, false);
  if (!common || !map || !target || !maxTarget || !time) return std::nullopt;
  if (static_cast<std::size_t>(*map) >= barrierMapCount) {
    return reader.Fail(
        fmt::format("has \"barrierMapIndex\" {}, but there are {} barrier maps", *map, barrierMapCount));
  }
  entry.barrierMapIndex = *map;
  entry.targetScore = *target;
  entry.maxTargetScore = *maxTarget;
  entry.levelTime = *time;
  return entry;
}

std::optional<LevelsTimed> ReadTimed(LevelEntryReader& reader) {
  LevelsTimed entry;
  if (!reader.IsObject()) return std::nullopt;
  const bool common = ReadCommon(reader, entry);
  auto reward = reader.Integer("levelReward", 0);
  auto time = reader.Number("levelTime", 0.0f, false);
  if (!common || !reward || !time) return std::nullopt;
  entry.levelReward = *reward;
  entry.levelTime = *time;
  return entry;
}

// Reads a file and hands its text to `parse`; nothing after reporting an unreadable file.
template <class List, class Parse>
std::optional<List> LoadFile(const std::filesystem::path& file, std::string_view mode, Parse parse) {
  auto text = engine::files::ReadText(file);
  if (!text) return ListError(mode, file.string(), "the file cannot be read");
  return parse(*text, file.string());
}

constexpr std::string_view kParking = "parking";
constexpr std::string_view kSlalom = "slalom";
constexpr std::string_view kDrift = "drift";
constexpr std::string_view kTimed = "timed parking";

}  // namespace

std::optional<LevelData> LevelData::Parse(std::string_view json, std::string_view source,
                                          const LayoutRegistry& layouts) {
  auto root = ParseRoot(json, kParking, source);
  if (!root) return std::nullopt;
  auto levels = ReadArray<Levels>(*root, "levels", "entry", kMinimumCount, kParking, source, layouts, ReadParking);
  if (!levels) return std::nullopt;
  return LevelData{std::move(*levels)};
}

std::optional<LevelDataSlalom> LevelDataSlalom::Parse(std::string_view json, std::string_view source,
                                                      const LayoutRegistry& layouts) {
  auto root = ParseRoot(json, kSlalom, source);
  if (!root) return std::nullopt;
  auto levels =
      ReadArray<LevelsSlalom>(*root, "levels", "entry", kMinimumCount, kSlalom, source, layouts, ReadSlalom);
  if (!levels) return std::nullopt;
  return LevelDataSlalom{std::move(*levels)};
}

std::optional<LevelDataDrift> LevelDataDrift::Parse(std::string_view json, std::string_view source,
                                                    const LayoutRegistry& layouts) {
  auto root = ParseRoot(json, kDrift, source);
  if (!root) return std::nullopt;
  auto maps = ReadArray<engine::Prefab>(*root, "barrierMaps", "barrier map", 1, kDrift, source, layouts,
                                        [](LevelEntryReader& reader) { return reader.LayoutName(); });
  if (!maps) return std::nullopt;
  const std::size_t mapCount = maps->size();
  auto levels = ReadArray<LevelsDrift>(*root, "levels", "entry", kMinimumCount, kDrift, source, layouts,
                                       [mapCount](LevelEntryReader& reader) { return ReadDrift(reader, mapCount); });
  if (!levels) return std::nullopt;
  return LevelDataDrift{std::move(*maps), std::move(*levels)};
}

std::optional<LevelDataTimed> LevelDataTimed::Parse(std::string_view json, std::string_view source,
                                                    const LayoutRegistry& layouts) {
  auto root = ParseRoot(json, kTimed, source);
  if (!root) return std::nullopt;
  auto levels = ReadArray<LevelsTimed>(*root, "levels", "entry", kMinimumCount, kTimed, source, layouts, ReadTimed);
  if (!levels) return std::nullopt;
  return LevelDataTimed{std::move(*levels)};
}

std::optional<LevelDataTimed> LevelDataTimed::Load(const std::filesystem::path& file, const LayoutRegistry& layouts) {
  return LoadFile<LevelDataTimed>(file, kTimed, [&](std::string_view text, std::string_view source) {
    return Parse(text, source, layouts);
  });
}

std::optional<LevelData> LevelData::Load(const std::filesystem::path& file, const LayoutRegistry& layouts) {
  return LoadFile<LevelData>(file, kParking, [&](std::string_view text, std::string_view source) {
    return Parse(text, source, layouts);
  });
}

std::optional<LevelDataSlalom> LevelDataSlalom::Load(const std::filesystem::path& file,
                                                     const LayoutRegistry& layouts) {
  return LoadFile<LevelDataSlalom>(file, kSlalom, [&](std::string_view text, std::string_view source) {
    return Parse(text, source, layouts);
  });
}

std::optional<LevelDataDrift> LevelDataDrift::Load(const std::filesystem::path& file, const LayoutRegistry& layouts) {
  return LoadFile<LevelDataDrift>(file, kDrift, [&](std::string_view text, std::string_view source) {
    return Parse(text, source, layouts);
  });
}

}  // namespace game
