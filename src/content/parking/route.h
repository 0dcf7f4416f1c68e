#pragma once

#include <string>
#include <vector>

#include "content/parking/ground_geometry.h"

namespace content::parking {

// The radius of a route's corner when the layout does not give one.
inline constexpr float kDefaultTurnRadius = 7.0f;

// A corner of a route: where two straight runs of the car's rear axle meet. The axle rounds it
// on an arc of `radius` that touches both runs.
struct Waypoint {
  float x = 0.0f;
  float z = 0.0f;
  float radius = kDefaultTurnRadius;
};

// A stretch driven in one gear: from where the previous leg ended (the start pose for the
// first) through its corners to its last point, where the car stops. The last leg ends at the
// bay's target pose, which it does not list.
struct RouteLeg {
  bool reverse = false;
  std::vector<Waypoint> points;
};

// The way a player drives a layout, from the start pose into the bay, as the path of the rear
// axle. The car faces along its path going forwards and against it in reverse, so a leg starts
// where the previous one stopped, in line with it.
struct Route {
  std::vector<RouteLeg> legs;
};

struct RouteSample {
  GroundPose car;  // the car's middle and heading
  bool reverse = false;
};

struct SampledRoute {
  std::vector<RouteSample> samples;
  std::string error;  // empty when the corners fit their runs
};

// The car's poses along the route at most `step` metres of axle travel apart, from `start` to
// `end`, with every corner's end included. Fails (with the reason) when a corner's arc does not
// fit between its neighbours or a leg turns back on itself.
SampledRoute SampleRoute(const GroundPose& start, const Route& route, const GroundPose& end, float step);

}  // namespace content::parking
