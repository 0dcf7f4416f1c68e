#include "game/progression/skill_manager.h"

#include "engine/core/log.h"
#include "engine/platform/number_format.h"
#include "game/data/save_manager.h"
#include "game/menu/ui_manager.h"
#include "game/data/utils_economy.h"
#include "game/progression/skill_rules.h"

namespace game {

void SkillManager::Start() {
  const SaveManager* save = SaveManager::instance;
  currentSkill = save ? save->skillLevel : 0;
  if (currentSkill >= 0 && currentSkill < SkillData::kRankCount) SetProcessUI(currentSkill);
  SetVisibleContent();
}

void SkillManager::SetProcessUI(int i) {
  const Skill* skill = skillData ? skillData->Rank(i) : nullptr;
  if (!skill) {
    engine::Log::Warning("skill panel: rank {} is not on the ladder; no progress is shown", i);
    return;
  }
  const UIManager* ui = UIManager::instance;
  if (!ui) return;
  const float x = RankProgress(*skill, ModeCounters::Current());
  const bool complete = x >= 1.0f;
  if (ui->skillProcess) ui->skillProcess->text = complete ? "100" : engine::ToString(x * 100.0f, "F0");
  if (ui->skillFillImg) ui->skillFillImg->fillAmount = complete ? 1.0f : x;
}

void SkillManager::SetVisibleContent() {
  if (const UIManager* ui = UIManager::instance) Utils::GetSkillName(currentSkill, ui->skillLevelName);
}

}  // namespace game
