#pragma once

#include "engine/core/prefab.h"

namespace content::level_ui {

// The skill promotion pop-up's template, with its game::SkillPop wired: a full-screen backdrop
// (transparent until the pop-up fades it in), the panel (grown from scale 0) with a gold ribbon
// for the title the skill award sets, a trophy under an arc of ten hidden stars, the rank's name,
// the reward, and the OK button (also grown from scale 0) that closes it. Placed under a canvas
// element it spreads over it; placed anywhere else it brings its own canvas, drawn over the
// level's screens.
engine::Prefab SkillPopPrefab();

}  // namespace content::level_ui
