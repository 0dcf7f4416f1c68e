#pragma once

#include <memory>
#include <span>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progression/skill_data.h"

namespace game {

class SetSkillState;
class SkillManager;

// The parts of one rank row, as the panel's layout made them. Any part may be left null; the row
// then leaves that part alone.
struct SkillRowParts {
  engine::GameObject* row = nullptr;  // the row's object; its SetSkillState goes here
  int skillIndex = 0;                 // rank of the row
  engine::GameObject* bonusObj = nullptr;
  engine::GameObject* tickObj = nullptr;
  engine::GameObject* lockObj = nullptr;
  engine::ui::Text* infoText = nullptr;
  engine::ui::Text* firstText = nullptr;
  engine::ui::Text* secondText = nullptr;
  engine::ui::Text* rewardText = nullptr;
  engine::ui::Image* firstImg = nullptr;
  engine::ui::Image* secondImg = nullptr;
};

// Gives a laid-out skill panel its behaviour: a SkillManager (and the SkillLevel mark) on the
// panel's object and a SetSkillState on each row, wired to the given parts and sharing the
// ladder. The progress text, bar and rank name are the UI reference holder's skillProcess,
// skillFillImg and skillLevelName, which the layout sets there. Works inside a scene build or
// outside one: each row first sees its fields when it is enabled. Returns the manager (null,
// with an error line, without a panel object).
SkillManager* BindSkillPanel(engine::GameObject* panel, std::shared_ptr<const SkillData> data,
                             std::span<const SkillRowParts> rows);

// One row alone (null, with an error line, without a row object).
SetSkillState* BindSkillRow(const SkillRowParts& parts, std::shared_ptr<const SkillData> data);

}  // namespace game
