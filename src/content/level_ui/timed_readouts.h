#pragma once

#include "content/level_ui/hud_parts.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The timed parking scene's readouts, beside the gear lever (content/level_ui/gear_lever.h).
namespace content::level_ui {

struct TimedReadouts {
  // The seconds left, beside the speed, on a card whose own picture the manager pulses.
  engine::ui::Text* timeText = nullptr;
  RectTransform* timeCard = nullptr;
  // The park ring in the middle of the screen (hidden), and its radial fill.
  engine::GameObject* parkRing = nullptr;
  engine::ui::Image* parkRingFill = nullptr;
};
TimedReadouts BuildTimedReadouts(RectTransform* controls);

// The continue prompt over the level (hidden, resting at its place): its panel picture, the
// countdown ring (the prompt's second image, as GoOn looks for it), "Continue?" and the yes and
// no buttons bound to the prompt's GoOn.
engine::GameObject* BuildContinuePrompt(HudParts& parts);

}  // namespace content::level_ui
