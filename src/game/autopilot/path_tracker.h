#pragma once

#include <cstddef>
#include <vector>

#include "game/autopilot/drive_plan.h"

namespace game::autopilot {

// Where the car's rear axle stands against a leg's path.
struct PathFix {
  float s = 0.0f;             // metres of the path behind the nearest point
  float remaining = 0.0f;     // metres of the path still ahead (negative once past its end)
  float lateral = 0.0f;       // metres off the path, positive to the right of the travel
  float headingError = 0.0f;  // degrees the car is turned clockwise from the path's heading
};

// One leg's path measured out: arc length, curvature and the speed it can be driven at, with a
// memory of how far along the car has got, so that a path passing near itself is not mistaken
// for a later part of it.
class PathTracker {
 public:
  // `topSpeed` and `endSpeed` (m/s) bound the speed profile; `lateralAccel` and `decel`
  // (m/s^2) shape it: slow enough for each bend, and slowing evenly to the end.
  PathTracker(const PlanLeg& leg, float endSpeed, float lateralAccel, float decel);

  // Finds the axle on the path near where it was last found. The car faces `heading`.
  PathFix Locate(Vector2 axle, float heading);

  float length() const { return s_.empty() ? 0.0f : s_.back(); }
  // The path's turn rate at arc length s, radians of heading per metre of axle travel, positive
  // when the heading grows (clockwise seen from above).
  float CurvatureAt(float s) const;
  // The speed the profile allows at arc length s.
  float SpeedAt(float s) const;
  // The path point at arc length s (clamped to the path).
  PathPoint PointAt(float s) const;
  // Continues the search from arc length s (after the car was driven off the leg and back).
  void ResumeAt(float s);
  bool reverse() const { return reverse_; }
  const std::vector<PathPoint>& points() const { return points_; }

 private:
  std::size_t IndexAt(float s) const;

  bool reverse_ = false;
  std::vector<PathPoint> points_;
  std::vector<float> s_;          // arc length at each point
  std::vector<float> curvature_;  // at each point
  std::vector<float> speed_;      // the profile at each point
  std::size_t last_ = 0;          // segment the axle was last found on
};

}  // namespace game::autopilot
