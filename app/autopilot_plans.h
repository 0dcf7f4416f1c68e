#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/autopilot/autopilot.h"
#include "game/autopilot/drive_plan.h"
#include "game/driving/drift_driver.h"

namespace app {

// What the built-in driver needs for the level now placed: its plan (the level's authored
// route and target) and how to drive it.
struct LevelDrive {
  game::autopilot::DrivePlan plan;
  game::autopilot::DriverTuning tuning;
  // A drift level: the circles a steady drift goes round, in driving order (the plan then has
  // only its name, no legs).
  std::vector<game::DriftCircle> driftCircles;
  // Simulated seconds after which a run that shows neither result panel counts as failed.
  float timeLimit = 240.0f;
};

// The drive of the level the running parking (scene 1), slalom (scene 2), drift (scene 3) or
// timed parking manager has placed, or an error line when there is none or its layout has no
// route.
std::optional<LevelDrive> DriveForPlacedLevel(int scene, std::string& error);

}  // namespace app
