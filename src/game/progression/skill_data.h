#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/sprite.h"
#include "game/data/enums.h"

namespace game {

// One rank of the skill ladder: two requirements on the unlock counters of the level modes, and
// the money paid when both are met.
struct Skill {
  std::string skillName;  // carried in the data; nothing reads it
  Enums::LevelTypes levelType_1 = Enums::LevelTypes::Parking;
  Enums::LevelTypes levelType_2 = Enums::LevelTypes::Parking;
  std::int32_t max_1 = 0;  // compared with the unlock counter of levelType_1
  std::int32_t max_2 = 0;
  std::int32_t reward = 0;

  bool operator==(const Skill&) const = default;
};

// The skill ladder (one entry per rank, index = rank) and the mode icons shown beside the
// requirements. The ladder is read from a JSON asset; the icons are pictures the scene sets.
//
// Asset form: {"skillLevels": [entry, ...]} with exactly eight entries, rank 0 first, each
//   {"rank": 0, "skillName": "Beginner", "levelType_1": "Parking", "max_1": 10,
//    "levelType_2": "Slalom", "max_2": 5, "reward": 1000}
// where "rank" must equal the entry's position, the level types are mode names ("Parking",
// "Slalom", "Drift"), the targets are whole numbers of at least 1, the reward a whole number of
// at least 0 (all within 32 bits), and "skillName" is optional text.
struct SkillData {
  static constexpr int kRankCount = 8;
  // The asset's place under the assets folder.
  static constexpr const char* kAssetFile = "progression/skill_ladder.json";

  std::vector<Skill> skillLevels;
  std::shared_ptr<engine::ui::Sprite> spriteParking;
  std::shared_ptr<engine::ui::Sprite> spriteSlalom;
  std::shared_ptr<engine::ui::Sprite> spriteDrift;

  // The entry of a rank; null outside the ladder.
  const Skill* Rank(int rank) const;
  int LastRank() const { return static_cast<int>(skillLevels.size()) - 1; }
  // The icon of a mode; null for a value that names no mode.
  std::shared_ptr<engine::ui::Sprite> SpriteOf(Enums::LevelTypes mode) const;

  // Reads the ladder from the asset (no icons). Nothing, with one error line naming the file and
  // the entry at fault, when the file is missing or breaks the form above.
  static std::optional<SkillData> Load(const std::filesystem::path& file);
  // The same for JSON text; `source` names it in the error line.
  static std::optional<SkillData> Parse(std::string_view json, std::string_view source);
};

}  // namespace game
