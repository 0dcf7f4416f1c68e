#pragma once

#include "game/driving/scripted_drift.h"
#include "game/levels/game_manager_drift.h"

namespace game {

// Puts a ScriptedDrift on the running drift level's car, driving round the circles of the
// level's layout (its DriftCircles), for tools, tests and the built-in driver. Null when the
// level has no car or its layout has no circles.
ScriptedDrift* StartScriptedDrift(const GameManagerDrift& level);

}  // namespace game
