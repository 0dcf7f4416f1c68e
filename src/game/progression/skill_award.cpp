#include "game/progression/skill_award.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/analytics.h"
#include "game/data/save_manager.h"
#include "game/data/utils_economy.h"
#include "game/progression/skill_pop.h"
#include "game/progression/skill_rules.h"

namespace game {
namespace {

// Pays the reward when the template gave no pop-up to pay it.
void PayWithoutPopUp(SaveManager& save, std::int32_t reward) {
  engine::Log::Error("skill award: the pop-up template has no SkillPop; the reward of {} is paid without it", reward);
  save.AddMoney(reward);
  save.SaveGameData();
}

}  // namespace

bool CheckIfNewSkill(const SkillData& data) {
  const SaveManager* save = SaveManager::instance;
  if (!save) return false;
  const Skill* skill = data.Rank(save->skillLevel);
  return skill && IsRankComplete(*skill, ModeCounters::FromSave(*save));
}

SkillPop* RunSkillAward(const SkillData& data, const engine::Prefab& skillPop, engine::ui::Text* skillLevelText,
                        engine::Transform* parent) {
  SaveManager* save = SaveManager::instance;
  if (!save) {
    engine::Log::Error("skill award: there is no save manager");
    return nullptr;
  }
  const auto award = ApplyRankRule(data, save->skillLevel, ModeCounters::FromSave(*save));
  if (!award) return nullptr;

  engine::GameObject* copy = engine::Instantiate(skillPop, parent);
  SkillPop* pop = copy ? copy->GetComponentInChildren<SkillPop>(true) : nullptr;
  save->skillLevel = award->rank;
  if (pop) {
    pop->rewardAmount = award->reward;
    if (pop->titleText) pop->titleText->text = Localised(award->promoted ? kNewSkillTitleKey : kLastSkillTitleKey);
    pop->newSkill = award->rank;
  } else {
    PayWithoutPopUp(*save, award->reward);
  }
  Utils::GetSkillName(award->rank, skillLevelText);
  engine::Analytics::CustomEvent(kSkillLevelEvent, {{kSkillLevelParameter, award->rank}});
  return pop;
}

}  // namespace game
