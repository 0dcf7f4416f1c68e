#pragma once

#include <array>

#include "content/level_ui/hud_parts.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {
class MobileDrag;
}

// Short-lived notices over the driving controls.
namespace content::level_ui {

// The parking levels' opening tip, "follow the arrows to the bay", with a pointer nudging
// towards the arrows and a bar that empties over its 3 s on the screen, after which it goes.
void BuildGuideBanner(HudParts& parts);

// The name of the view the camera button has just switched to, shown for 2 s after each press.
class ViewToast : public engine::Component {
 public:
  engine::Ref<game::MobileDrag> drag;
  // The names of the three views, in the order the camera button cycles through them.
  std::array<engine::Ref<engine::GameObject>, 3> names;

  // Shows the name of the view the drag area now asks for, for 2 s from now.
  void Show();
};

// Puts the view toast over `hud`'s controls and shows it whenever the camera button switches the
// view through `drag`. Call after the button's own switching is bound, so the name is the new one.
void BindViewToast(const LevelHud& hud, game::MobileDrag* drag);

}  // namespace content::level_ui
