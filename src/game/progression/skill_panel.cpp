#include "game/progression/skill_panel.h"

#include "engine/core/log.h"
#include "game/progression/set_skill_state.h"
#include "game/progression/skill_level.h"
#include "game/progression/skill_manager.h"

namespace game {

SkillManager* BindSkillPanel(engine::GameObject* panel, std::shared_ptr<const SkillData> data,
                             std::span<const SkillRowParts> rows) {
  if (!panel) {
    engine::Log::Error("skill panel: there is no panel object to bind");
    return nullptr;
  }
  if (!panel->GetComponent<SkillLevel>()) panel->AddComponent<SkillLevel>();
  // The manager does its work on its first frame, by which time its fields are set.
  auto* manager = panel->AddComponent<SkillManager>();
  manager->skillData = data;
  for (const SkillRowParts& parts : rows) BindSkillRow(parts, data);
  return manager;
}

SetSkillState* BindSkillRow(const SkillRowParts& parts, std::shared_ptr<const SkillData> data) {
  if (!parts.row) {
    engine::Log::Error("skill panel: the row of rank {} has no object", parts.skillIndex);
    return nullptr;
  }
  // A component added to an active object outside a build is enabled at once; the row is held
  // inactive meanwhile so that its first refresh sees the wired fields.
  const bool wasActive = parts.row->activeSelf();
  parts.row->SetActive(false);
  auto* state = parts.row->AddComponent<SetSkillState>();
  state->skillData = std::move(data);
  state->skillIndex = parts.skillIndex;
  state->bonusObj = parts.bonusObj;
  state->tickObj = parts.tickObj;
  state->lockObj = parts.lockObj;
  state->infoText = parts.infoText;
  state->firstText = parts.firstText;
  state->secondText = parts.secondText;
  state->rewardText = parts.rewardText;
  state->firstImg = parts.firstImg;
  state->secondImg = parts.secondImg;
  parts.row->SetActive(wasActive);
  return state;
}

}  // namespace game
