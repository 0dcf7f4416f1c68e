#pragma once

#include "game/decals/decal_config.h"

namespace engine {
class GameObject;
}

namespace game {
class DecalsController;
class Menu;
}  // namespace game

namespace content::decals {

// Puts the decal controller on the menu scene's decal object (UIManager's "DecalSystem"): the
// shipped categories, the car's three decal areas (content/car/decal_uv_layout.h), a 1024-pixel
// target and the layer template (a 1 x 1 quad). Installs the decal images' source and makes the
// menu's closing of the editor save the layout. The garage car's body material is handed over
// when the showroom is built. The editor screen and the touch handler go on the same object.
game::DecalsController* BuildDecalSystem(engine::GameObject* holder, game::Menu& menu);
// The most layers one area holds: the editor screen's own limit (DecalSystemUI::maxLayerCount).
inline constexpr int kMaxLayersPerArea = 10;

// The controller alone, as the menu scene has it, on `holder` (tools that bake a livery).
game::DecalsController* MakeDecalsController(engine::GameObject* holder);

// The rules a livery copied in from elsewhere must meet: the scene's three areas, the shipped
// categories and images, at most as many layers per area as the editor allows, nothing else.
game::DecalConfigRules LiveryRules();

}  // namespace content::decals
