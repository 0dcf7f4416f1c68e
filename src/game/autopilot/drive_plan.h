#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

// What the built-in driver is given to drive a level: the way in, leg by leg, and where it must
// end. Everything is seen from above: a point on the ground is an engine::Vector2 holding the
// world (x, z); a heading is in degrees about the up axis, 0 facing +z and 90 facing +x.
namespace game::autopilot {

using engine::Vector2;

// The unit direction a heading faces, and the heading of a direction.
Vector2 HeadingDirection(float headingDegrees);
float HeadingOf(Vector2 direction);

// A point of a leg's path: where the car's rear axle passes and the way the car faces there
// (against the travel in reverse).
struct PathPoint {
  Vector2 axle{0.0f};
  float heading = 0.0f;
};

// What the driver does where a leg's path ends.
enum class LegEnd {
  Stop,     // stops there (to change gear, or in the bay at the end of the route)
  Hold,     // stops there and keeps the car still while the level counts (a bay of a timed run)
  DriveOn,  // keeps going into the next leg in the same gear (a run through gates)
};

// Where a leg must leave the car: the car's footprint within a rectangle of `halfWidth` either
// side of `middle` across `heading` and `halfLength` along it (a bay's painted lines, less a
// margin).
struct Target {
  Vector2 middle{0.0f};
  float heading = 0.0f;
  float halfWidth = 1.5f;
  float halfLength = 2.75f;
};

// A stretch driven in one gear, from its first path point (where the car is when it starts the
// leg) to its last.
struct PlanLeg {
  bool reverse = false;
  std::vector<PathPoint> path;  // at most a few centimetres apart
  LegEnd end = LegEnd::Stop;
  // The fastest the leg is driven (m/s) and the room the route leaves either side of the car
  // (m): a tight leg is driven slowly and held closely.
  float topSpeed = 3.0f;
  float room = 0.3f;
  float holdSeconds = 0.0f;  // LegEnd::Hold: how long the car stands still there
  // Where the car must stand when the leg ends (a bay), checked once it has stopped; none for a
  // leg whose end needs no precision (a change of gear, the run-out past a course's last gate).
  std::optional<Target> target;
};

// The car as a driver knows it: where its rear axle is, how far apart its axles are, how far
// its front wheels turn at full lock and how big it is.
struct CarGeometry {
  float rearAxleForward = -1.2f;  // metres ahead of the car's middle (negative: behind it)
  float wheelbase = 2.5f;
  float maxSteerAngle = 35.0f;  // degrees at standstill
  // Full lock shrinks with speed: to steerAtSpeed of it at steerReductionSpeed (m/s) and above.
  float steerAtSpeed = 0.3f;
  float steerReductionSpeed = 30.0f;
  // How far the car's body reaches from its middle, across and along it.
  float halfWidth = 0.95f;
  float halfLength = 2.15f;
};

struct DrivePlan {
  std::string name;  // the level's layout, for messages
  std::vector<PlanLeg> legs;
  CarGeometry car;
};

}  // namespace game::autopilot
