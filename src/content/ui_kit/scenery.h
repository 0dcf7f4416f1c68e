#pragma once

#include "content/ui_kit/layout.h"

// The painted scenery behind the game's screens.
namespace content::ui_kit {

// Where the sky meets the distant city, in units above the bottom of the screen.
inline constexpr float kHorizon = 400;

// Spreads the scenery over `rect`: the sky with its streaks and glow, the city on the horizon, a
// vignette, and shades at the top and bottom edges under the bars. The showroom (the lit disc
// with a car on it) is added when `showroom` is set. Nothing in it takes the pointer.
void AddScenery(RectTransform* rect, bool showroom);

}  // namespace content::ui_kit
