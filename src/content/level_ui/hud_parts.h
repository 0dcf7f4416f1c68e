#pragma once

#include "content/level_ui/level_hud.h"
#include "content/ui_kit/layout.h"

namespace content::level_ui {

using ui_kit::RectTransform;

// What the builders of the level's screens share: the level canvas, the options and actions
// they were given and the handles they fill in.
struct HudParts {
  const LevelHudOptions& options;
  const LevelActions& actions;
  RectTransform* canvas = nullptr;
  LevelHud hud;
};

// The builders, in the order they are stacked on the canvas (later ones on top).
void BuildControlCanvas(HudParts& parts);
// The bars of the control canvas: lights and horn, the level's title, the camera, reset and pause
// buttons and the speed.
void BuildDrivingBars(HudParts& parts, RectTransform* controls);
void BuildBackground(HudParts& parts);
void BuildPausePanel(HudParts& parts);
void BuildFailurePanel(HudParts& parts);
void BuildSuccessPanel(HudParts& parts);
void BuildLevelSettingsPanel(HudParts& parts);

// Hides a panel where it rests when shown (anchored Y 0) and makes it pop in whenever it is shown.
void FinishPanel(RectTransform* panel);

}  // namespace content::level_ui
