#pragma once

#include <string>
#include <vector>

#include "content/parking/ground_geometry.h"
#include "content/parking/layout_def.h"
#include "content/parking/route.h"

namespace content::slalom {

using parking::GroundPose;
using parking::Prop;
using parking::PropKind;
using parking::Route;
using parking::Vector2;

// A gate of a course: `pose` is the middle of its opening, facing the way it is driven through;
// `width` is the opening between the inner faces of its two posts.
struct Gate {
  GroundPose pose;
  float width = 8.0f;
};

// One slalom level as data: the builder makes the objects from it and the tests check it.
struct Course {
  std::string name;  // the name the level list refers to, "slalom_01" ...
  std::string idea;  // what the course asks of the player, for whoever tunes it
  GroundPose start;  // where the car starts, facing along the pose
  std::vector<Gate> gates;  // in driving order
  std::vector<Prop> props;  // obstacles: touching one fails the level
  // How a player drives it, as the rear axle's path from the start through every gate to
  // `finish`, past the last gate; the tests sweep the car along it.
  Route route;
  GroundPose finish;
};

}  // namespace content::slalom
