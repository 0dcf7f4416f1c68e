#pragma once

#include <memory>

#include "engine/core/component.h"
#include "game/progression/skill_data.h"

namespace game {

// The menu's skill panel: when the panel is first shown it fills the rank name (skillLevelName,
// in the rank's colour), the progress text (skillProcess) and the progress bar (skillFillImg) of
// the UI reference holder from the save manager's rank and unlock counters.
class SkillManager : public engine::Component {
 public:
  std::shared_ptr<const SkillData> skillData;
  int currentSkill = 0;  // rank shown

  void Start() override;

  // Shows how far rank i is: below full, the percentage as a whole number and the bar filled to
  // match. A complete rank shows "100" and a full bar, also below the last rank (a complete rank
  // is left at the end of the next finished level, never from the menu).
  void SetProcessUI(int i);
  // Writes the name of currentSkill into skillLevelName, in the rank's colour.
  void SetVisibleContent();
};

}  // namespace game
