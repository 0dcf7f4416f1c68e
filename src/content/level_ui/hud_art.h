#pragma once

#include <memory>

#include "engine/ui/sprite.h"

// The pictures of the driving screen that the theme does not have, painted once on first use and
// shared afterwards.
namespace content::level_ui {

enum class HudPicture {
  SteeringWheel,  // a dark three-spoke wheel seen from the driver, with an orange mark at the top
  GasPedal,       // a tall metal pedal plate with rubber ridges
  BrakePedal,     // the same plate, shorter
};

const std::shared_ptr<engine::ui::Sprite>& Picture(HudPicture which);

// A Font Awesome pictogram as a white picture on a transparent square, to be tinted: for buttons
// whose icon is an image (the light and horn buttons, whose icons are recoloured to show state).
// Null when the icon face cannot be read.
std::shared_ptr<engine::ui::Sprite> IconSprite(char32_t icon);

}  // namespace content::level_ui
