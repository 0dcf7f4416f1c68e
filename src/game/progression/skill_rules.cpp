#include "game/progression/skill_rules.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/platform/localization.h"
#include "engine/platform/number_format.h"
#include "game/data/save_manager.h"

namespace game {
namespace {
constexpr float kShareOfEach = 0.5f;

float RequirementShare(std::int32_t target, std::int32_t counter) {
  if (target < 1) return kShareOfEach;
  return std::min(kShareOfEach / static_cast<float>(target) * static_cast<float>(counter), kShareOfEach);
}
}  // namespace

std::int32_t ModeCounters::Of(Enums::LevelTypes mode) const {
  switch (mode) {
    case Enums::LevelTypes::Parking: return parking;
    case Enums::LevelTypes::Slalom: return slalom;
    case Enums::LevelTypes::Drift: return drift;
  }
  return 0;
}

ModeCounters ModeCounters::FromSave(const SaveManager& save) {
  return {save.UnlockedParking(), save.UnlockedSlalom(), save.UnlockedDrift()};
}

ModeCounters ModeCounters::Current() {
  if (const SaveManager* save = SaveManager::instance) return FromSave(*save);
  engine::Log::Error("skill ranks: there is no save manager; every mode counts as 0");
  return {};
}

bool IsRankComplete(const Skill& skill, const ModeCounters& counters) {
  return counters.Of(skill.levelType_1) >= skill.max_1 && counters.Of(skill.levelType_2) >= skill.max_2;
}

float RankProgress(const Skill& skill, const ModeCounters& counters) {
  return RequirementShare(skill.max_1, counters.Of(skill.levelType_1)) +
         RequirementShare(skill.max_2, counters.Of(skill.levelType_2));
}

std::optional<RankAward> ApplyRankRule(const SkillData& data, int rank, const ModeCounters& counters) {
  const Skill* skill = data.Rank(rank);
  if (!skill) {
    engine::Log::Warning("skill ranks: rank {} is not on the ladder of {} ranks", rank, data.skillLevels.size());
    return std::nullopt;
  }
  if (!IsRankComplete(*skill, counters)) return std::nullopt;
  const bool last = rank == data.LastRank();
  return RankAward{last ? rank : rank + 1, skill->reward, !last};
}

std::string RequirementText(std::int32_t counter, std::int32_t target) {
  return engine::Format("{0}/{1}", std::min(target, counter), target);
}

std::string Localised(std::string_view key) {
  const engine::Localization* texts = engine::Localization::Instance();
  return texts ? texts->Get(key) : std::string(key);
}

std::string RankNameKey(int rank) {
  // The keys are the rank names in lower case.
  std::string key(EnumName(static_cast<Enums::SkillLevel>(rank)));
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

}  // namespace game
