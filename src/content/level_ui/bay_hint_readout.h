#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "content/ui_kit/localized_text.h"
#include "game/levels/bay_triggers.h"

namespace content::level_ui {

// The parking hint under the speedometer: how far the player's car still reaches out of the
// target bay ("2.4 m to the bay"), and once every part of it is within the lines, a green
// "In the bay: stop". It finds the bay's lines in the parking manager's layout once and reads the car each frame, and shows nothing
// while there is no bay outline or no car.
class BayHintReadout : public engine::Component {
 public:
  engine::Ref<ui_kit::LocalizedText> label;  // its key and argument are set here
  engine::Ref<engine::ui::Image> face;
  engine::Ref<engine::GameObject> shown;  // the hint's own element, hidden without a bay

  void Update() override;

 private:
  std::string written_;                 // the key and argument last written
  engine::Ref<game::BayOutline> outline_;  // the target bay's lines, looked up once found
};

}  // namespace content::level_ui
