#pragma once

#include <string>
#include <vector>

#include "content/parking/layout_def.h"
#include "content/parking/route.h"

namespace content::timed_parking {

using parking::GroundPose;
using parking::Route;

// Every timed bay is the same size, so the one finish marker fits each of them.
inline constexpr float kBayWidth = 3.0f;
inline constexpr float kBayLength = 5.6f;

// A bay of a timed lot. `pose` is where the car stands parked in it: its middle, facing the way
// it should face. A forward bay is entered from behind that pose, a reverse bay from ahead of it
// (the car backs in). The ends `lines` names are painted; the outline counts either way.
struct TimedBay {
  GroundPose pose;
  bool reverse = false;
  parking::BayLines lines = parking::BayLines::Front;
};

// One timed parking level as data: the builder makes the objects from it, the tests sweep the
// car along its routes and an autopilot can drive them.
struct TimedLayout {
  std::string name;  // the name the level list refers to, "timed_01" ...
  std::string idea;  // what the level asks of the player, for whoever tunes it
  GroundPose start;  // where the car starts, facing along the pose
  // The bays in the order they are worked through (two to four).
  std::vector<TimedBay> bays;
  // routes[i] is the way from the start (i = 0) or from bay i - 1, where the car stands parked,
  // into bay i, as the path of the rear axle (content/parking/route.h).
  std::vector<Route> routes;
  // The surroundings, as for a parking layout: the parked-car filler's spots (at least 6), the
  // always parked cars, painted bays left free, obstacles, paint and lane arrows. Its target
  // and route are not used.
  parking::Layout lot;
};

}  // namespace content::timed_parking
