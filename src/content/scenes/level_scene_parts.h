#pragma once

#include "content/level_ui/level_hud.h"
#include "engine/core/math.h"

namespace game {
class CameraController;
}

// Pieces every driving level scene is made of, whatever its mode.
namespace content::level_scene {

// The chase camera: a CameraController on its own object with the Camera on a child, the HUD's
// drag area turning it and the HUD's view button cycling its views.
game::CameraController* BuildChaseCamera(const level_ui::LevelHud& hud, const engine::Color& sky);

// The lights and horn controller on the HUD's five buttons, working on the scene's car.
void BuildLightsAndHorn(const level_ui::LevelHud& hud);

}  // namespace content::level_scene
