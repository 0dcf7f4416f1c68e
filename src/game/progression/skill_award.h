#pragma once

#include "engine/core/prefab.h"
#include "engine/ui/text.h"
#include "game/progression/skill_data.h"

namespace engine {
class Transform;
}

namespace game {

class SkillPop;

// The analytics event recorded for every award, with the rank after it as parameter "i".
inline constexpr const char* kSkillLevelEvent = "skill level";
inline constexpr const char* kSkillLevelParameter = "i";
// Titles of the pop-up after a promotion and at the last rank.
inline constexpr const char* kNewSkillTitleKey = "newskillunlock";
inline constexpr const char* kLastSkillTitleKey = "lastskillunlock";

// Whether the save manager's current rank is complete by its unlock counters (false without a
// save manager or for a rank off the ladder).
bool CheckIfNewSkill(const SkillData& data);

// The skill award sequence that the parking, slalom and drift managers run when a level is
// finished, after raising the finished mode's unlock counter and before saving progress:
//   1. if the current rank is incomplete, nothing happens and null is returned;
//   2. a copy of the pop-up template is placed (under `parent`, or at the scene root);
//   3. at the last rank the rank stays and the pop-up is titled "lastskillunlock"; below it the
//      rank rises by one and the title is "newskillunlock"; either way the pop-up is to pay the
//      completed rank's reward, and names the rank now held;
//   4. the name of the rank now held is written into `skillLevelText`, in its colour;
//   5. the analytics event "skill level" is recorded with "i" = the rank now held.
// The pop-up pays and saves on its first frame; the sequence pays nothing itself. A rank rises
// at most one step per call: a player whose counters already meet later ranks too climbs one
// rank per finished level. Returns the pop-up's component. Should the template carry no SkillPop
// (an authoring fault, logged), the reward is paid and saved here so that it is not lost.
SkillPop* RunSkillAward(const SkillData& data, const engine::Prefab& skillPop, engine::ui::Text* skillLevelText,
                        engine::Transform* parent = nullptr);

}  // namespace game
