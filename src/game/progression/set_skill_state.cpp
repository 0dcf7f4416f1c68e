#include "game/progression/set_skill_state.h"

#include "engine/core/log.h"
#include "engine/platform/number_format.h"
#include "game/data/save_manager.h"
#include "game/progression/skill_rules.h"

namespace game {
namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

engine::GameObject* ObjectOf(engine::ui::Text* text) { return text ? text->gameObject() : nullptr; }

}  // namespace

void SetSkillState::OnEnable() {
  const SaveManager* save = SaveManager::instance;
  if (!save) {
    engine::Log::Error("skill row {}: there is no save manager", skillIndex);
    return;
  }
  if (skillIndex == save->skillLevel) {
    ShowCurrent();
  } else if (skillIndex < save->skillLevel) {
    ShowPassed();
  } else {
    ShowLocked();
  }
  if (skillIndex == kTopRank && save->UnlockedParking() >= kTopRowParking && save->UnlockedDrift() >= kTopRowDrift) {
    ShowPassed();
  }
}

void SetSkillState::ShowCurrent() {
  Show(bonusObj, true);
  Show(ObjectOf(infoText), true);
  Show(tickObj, false);
  Show(lockObj, false);
  const Skill* skill = skillData ? skillData->Rank(skillIndex) : nullptr;
  if (!skill) {
    engine::Log::Warning("skill row {}: the rank is not on the ladder; its requirements are not shown", skillIndex);
    return;
  }
  FillRequirement(firstImg, firstText, skill->levelType_1, skill->max_1);
  FillRequirement(secondImg, secondText, skill->levelType_2, skill->max_2);
  if (rewardText) rewardText->text = engine::Format("{0:n0}", skill->reward);
}

void SetSkillState::ShowPassed() {
  Show(tickObj, true);
  Show(ObjectOf(infoText), false);
  Show(bonusObj, false);
  Show(lockObj, false);
}

void SetSkillState::ShowLocked() {
  Show(tickObj, false);
  Show(ObjectOf(infoText), false);
  Show(bonusObj, false);
  Show(lockObj, true);
}

void SetSkillState::FillRequirement(engine::ui::Image* image, engine::ui::Text* text, Enums::LevelTypes mode,
                                    std::int32_t target) const {
  if (!IsNamedValue(mode)) return;
  if (text) text->text = RequirementText(ModeCounters::Current().Of(mode), target);
  if (image) image->sprite = skillData->SpriteOf(mode);
}

}  // namespace game
