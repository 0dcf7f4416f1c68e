#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/data/enums.h"

namespace game {

// A standalone counter text: each time it is enabled it shows "counter/target" for its mode,
// with the counter held at the target. A value that names no mode leaves the text as it is.
class SetSkillText : public engine::Component {
 public:
  Enums::LevelTypes levelType = Enums::LevelTypes::Parking;
  std::int32_t maxRate = 0;       // target
  std::int32_t currentLevel = 0;  // last shown counter
  engine::Ref<engine::ui::Text> txt;  // its own text unless set

  void OnEnable() override;
};

}  // namespace game
