#pragma once

#include "game/autopilot/drive_plan.h"
#include "game/autopilot/path_tracker.h"

namespace game::autopilot {

// How closely the driver holds the path. The rear axle is steered back onto the path over a
// settling length that grows with speed (critically damped: no swing past the line), and the
// bend ahead is steered for a little early, as the steering takes a moment to turn.
struct SteeringGains {
  float settleLength = 1.4f;    // metres at a standstill
  float settlePerSpeed = 0.3f;  // more metres per m/s
  float previewTime = 0.3f;     // seconds of travel the bend is looked ahead
  float previewMin = 0.2f;      // metres, at the least
};

// The front wheels' angle, degrees (positive right), that follows the path from `fix` at
// `travelSpeed` (m/s along the travel, whichever gear).
float WheelAngleFor(const PathTracker& path, const PathFix& fix, float travelSpeed, const CarGeometry& car,
                    const SteeringGains& gains = {});

// The steer input (-1..1) that turns the wheels to `wheelAngle` at `speed`: full lock shrinks
// with speed as the car's steering does.
float SteerInputFor(float wheelAngle, float speed, const CarGeometry& car);

}  // namespace game::autopilot
