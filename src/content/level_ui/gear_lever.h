#pragma once

#include "content/level_ui/hud_parts.h"
#include "engine/core/game_object.h"
#include "engine/ui/slider.h"

namespace game {
class GameUI;
}

// The timed parking scene's driving controls: its four-position gear lever and what goes with
// it (content/level_ui/timed_readouts.cpp has the clock, the park ring and the continue prompt).
namespace content::level_ui {

// The vertical gear lever above the gas pedal: P, R, N and D from top to bottom, a slider of
// whole numbers 0 to 3 that a press or a drag moves (the knob slides behind the letters). Its
// Gear component paints the chosen letter's tile yellow and the others white, plays the lever
// sound and hands the gear to `gameUI`. It starts in D, as GameUI does. Beside it, the park hint
// ("Select P"), an arrow nudging towards the P, shown by the timed parking manager while the car
// stands in a bay out of park (hidden at first).
struct GearLeverParts {
  engine::ui::Slider* slider = nullptr;
  engine::GameObject* parkHint = nullptr;
  // The letters by gear value (a press on one moves the lever there).
  engine::GameObject* letters[4] = {};
};
GearLeverParts BuildGearLever(RectTransform* pedals, float aboveGas, game::GameUI* gameUI);

// The lever's positions, top to bottom, by gear value: the element names and the letters' keys.
inline constexpr const char* kGearLetters[4] = {"P", "R", "N", "D"};
inline constexpr const char* kGearKeys[4] = {"hud_gear_park", "hud_gear_reverse", "hud_gear_neutral", "hud_gear_drive"};

}  // namespace content::level_ui
