#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/driving/control_ui.h"

namespace content::level_ui {

// Shows which way the car drives on the gear switch: the "D" half green while the controls drive
// forward, the "R" half orange while they reverse, the other half dimmed. It reads the
// controller's gear every frame, so the switch never disagrees with it.
class GearIndicator : public engine::Component {
 public:
  engine::Ref<game::ControlUI> controls;
  engine::Ref<engine::ui::Image> driveFace, reverseFace;
  engine::Ref<engine::ui::Text> driveLabel, reverseLabel;

  void LateUpdate() override;
};

}  // namespace content::level_ui
