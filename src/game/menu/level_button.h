#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

// The parts of one button of the level selector, filled in by the scene author and read by the
// level list screens.
class LevelButton : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> lockImg;
  engine::Ref<engine::ui::Image> tickImg;
  engine::Ref<engine::ui::Button> btn;
  engine::Ref<engine::ui::Text> rewardText;
  engine::Ref<engine::ui::Text> numberText;  // the level's number
};

}  // namespace game
