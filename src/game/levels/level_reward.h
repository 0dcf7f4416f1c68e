#pragma once

#include <cstdint>

#include "engine/core/prefab.h"
#include "engine/ui/text.h"
#include "game/data/enums.h"
#include "game/data/saturated.h"

namespace game {

struct SkillData;

// The random bonus added to a finished level's money: a whole number from 100 to 299.
inline constexpr std::int32_t kMinFinishBonus = 100;
inline constexpr std::int32_t kMaxFinishBonus = 299;
std::int32_t DrawFinishBonus();

// What a finished parking, slalom or drift level gives, after its result panel is up:
//   1. `total` is added to the player's money;
//   2. when the level played was the mode's highest unlocked one (its unlock counter equals
//      levelIndex + 1) the counter goes up by one; replaying a lower level unlocks nothing;
//   3. the skill award sequence runs on the raised counters (a copy of `skillPop` when a rank is
//      complete, the rank name written into `skillLevelText`);
//   4. the progress record is saved.
// Without a save manager there is nothing to pay into: one error line and nothing happens.
// Without a ladder the award step is left out (one error line).
void AwardFinishedLevel(Enums::LevelTypes mode, std::int32_t levelIndex, std::int32_t total,
                        const SkillData* skillData, const engine::Prefab& skillPop,
                        engine::ui::Text* skillLevelText);

}  // namespace game
