#pragma once

#include <memory>

#include "engine/ui/sprite.h"

namespace content::ui_kit {

// The pictures of the screens' scenery (the menu's backdrop, the loading screen, the level
// screens), painted once on first use and shared afterwards.
enum class ScenePicture {
  Sky,          // the screen's gradient: bright blue above the horizon, deep blue below
  Skyline,      // a distant city against the sky, with a few lit windows
  Streaks,      // faint diagonal speed streaks over the sky
  Turntable,    // the glowing showroom disc the car stands on
  Car,          // a saloon car seen from the side, white and grey shades to be tinted
  CarShadow,    // the soft shadow under the car
  BottomShade,  // transparent at the top to dark at the bottom, behind the bottom menu bar
  TopShade,     // dark at the top to transparent, behind the top bar
  Scrim,        // the backdrop behind pop-ups: deep blue, mostly opaque
};

const std::shared_ptr<engine::ui::Sprite>& Picture(ScenePicture which);

}  // namespace content::ui_kit
