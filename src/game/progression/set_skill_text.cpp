#include "game/progression/set_skill_text.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/progression/skill_rules.h"

namespace game {

void SetSkillText::OnEnable() {
  if (!txt) txt = GetComponent<engine::ui::Text>();
  if (!IsNamedValue(levelType)) return;
  const std::int32_t counter = ModeCounters::Current().Of(levelType);
  currentLevel = std::min(maxRate, counter);
  if (txt) txt->text = RequirementText(counter, maxRate);
}

}  // namespace game
