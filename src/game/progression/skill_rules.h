#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/enums.h"
#include "game/progression/skill_data.h"

namespace game {

class SaveManager;

// The unlock counters of the three level modes, which the skill ranks measure.
struct ModeCounters {
  std::int32_t parking = 0;
  std::int32_t slalom = 0;
  std::int32_t drift = 0;

  // The counter of a mode; 0 for a value that names no mode.
  std::int32_t Of(Enums::LevelTypes mode) const;

  static ModeCounters FromSave(const SaveManager& save);
  // The save manager's counters; all 0 (with an error line) when there is none.
  static ModeCounters Current();
};

// A rank is complete when both of its counters have reached their targets.
bool IsRankComplete(const Skill& skill, const ModeCounters& counters);

// How far the rank is, 0 to 1: each requirement gives at most one half, in proportion to its
// counter (computed in 32-bit floating point). A target below 1 counts as met.
float RankProgress(const Skill& skill, const ModeCounters& counters);

// What completing a rank gives.
struct RankAward {
  std::int32_t rank = 0;    // the rank after the award
  std::int32_t reward = 0;  // the completed rank's reward
  bool promoted = false;    // false at the last rank, which is paid again and kept
};

// The rank rule for the player at `rank`: nothing while the rank is incomplete or outside the
// ladder. Completing a rank below the last moves one rank up and pays the completed rank's
// reward; completing the last rank pays its reward and stays.
std::optional<RankAward> ApplyRankRule(const SkillData& data, int rank, const ModeCounters& counters);

// A requirement as the skill texts show it: "{counter}/{target}" with the counter held at the
// target, so that a counter past the target never shows a larger first number.
std::string RequirementText(std::int32_t counter, std::int32_t target);

// The text of a localisation key in the current language (the key itself without the service).
std::string Localised(std::string_view key);

// The localisation key of a rank's name ("beginner" ... "master"); empty outside the ladder.
std::string RankNameKey(int rank);

}  // namespace game
