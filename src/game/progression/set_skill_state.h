#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/enums.h"
#include "game/progression/skill_data.h"

namespace game {

// One rank row of the skill panel. Each time the row is enabled it shows its rank as passed (a
// tick), current (the bonus mark, the requirement texts with their mode icons and the reward)
// or still locked (a lock), from the save manager's rank. The top rank's row also shows as
// passed once both the parking and the drift counters have reached 150, whatever the rank.
class SetSkillState : public engine::Component {
 public:
  static constexpr int kTopRank = 7;
  static constexpr int kTopRowParking = 150;
  static constexpr int kTopRowDrift = 150;

  std::shared_ptr<const SkillData> skillData;
  int skillIndex = 0;  // rank of the row
  engine::Ref<engine::GameObject> bonusObj;
  engine::Ref<engine::GameObject> tickObj;
  engine::Ref<engine::GameObject> lockObj;
  engine::Ref<engine::ui::Text> infoText;
  engine::Ref<engine::ui::Text> firstText;
  engine::Ref<engine::ui::Text> secondText;
  engine::Ref<engine::ui::Text> rewardText;
  engine::Ref<engine::ui::Image> firstImg;
  engine::Ref<engine::ui::Image> secondImg;

  void OnEnable() override;

 private:
  void ShowCurrent();
  void ShowPassed();
  void ShowLocked();
  // One requirement: "counter/target" and the mode's icon; nothing for a value that names no
  // mode.
  void FillRequirement(engine::ui::Image* image, engine::ui::Text* text, Enums::LevelTypes mode,
                       std::int32_t target) const;
};

}  // namespace game
