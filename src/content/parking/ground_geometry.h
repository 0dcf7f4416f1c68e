#pragma once

#include <array>

#include "content/car/car_dimensions.h"
#include "engine/core/math.h"

// Plan geometry of the parking lot: poses and rectangles on the ground, seen from above. A point
// on the ground is an engine::Vector2 holding the world (x, z).
namespace content::parking {

using engine::Vector2;
using engine::Vector3;

// The player's car as the layouts plan for it: its plan (bumpers and mirrors) with a few
// centimetres around it, and the point it turns about.
inline constexpr float kFootprintLength = 4.3f;
inline constexpr float kFootprintWidth = 1.9f;
// The rear axle lies this far behind the middle of the car; it is the point whose path a turn
// bends, forwards and backwards alike.
inline constexpr float kRearAxleBehind = -car::dims::kRearAxleZ;
// The tightest turn a layout's route asks of the rear axle. The car manages about 3.6 m at full
// lock, so a route at this radius leaves the player plenty of steering in hand.
inline constexpr float kMinTurnRadius = 5.5f;

// A place on the ground with a heading in degrees about the up axis: 0 faces +z, 90 faces +x.
struct GroundPose {
  float x = 0.0f;
  float z = 0.0f;
  float heading = 0.0f;

  Vector2 Point() const { return {x, z}; }
  Vector3 Position(float y = 0.0f) const { return {x, y, z}; }
  Vector2 Forward() const;
  Vector2 Right() const;
  engine::Quaternion Rotation() const;
  // A point given in this pose's own axes (right, forward).
  Vector2 Local(float right, float forward) const;
  // This pose moved by (right, forward) in its own axes and turned by `turn` degrees.
  GroundPose Moved(float right, float forward, float turn = 0.0f) const;
};

// The unit direction of a heading, and the heading of a direction.
Vector2 HeadingDirection(float headingDegrees);
float HeadingOf(const Vector2& direction);
// Shortest difference of two headings in degrees, in (-180, 180].
float HeadingDifference(float from, float to);

// A rectangle on the ground turned to a heading: `halfWidth` across it (along its right axis),
// `halfLength` along it (its forward axis).
struct GroundRect {
  Vector2 center{0.0f};
  float heading = 0.0f;
  float halfWidth = 0.5f;
  float halfLength = 0.5f;

  std::array<Vector2, 4> Corners() const;
};

GroundRect RectAt(const GroundPose& pose, float width, float length);
// The player's car footprint with its middle at `pose`.
GroundRect CarFootprint(const GroundPose& pose);

// True when the two rectangles share more than a touching edge.
bool Overlaps(const GroundRect& a, const GroundRect& b);
// The distance between two rectangles; 0 when they overlap.
float Gap(const GroundRect& a, const GroundRect& b);

// The car's middle for a rear axle at `axle` with the car facing `heading`, and the reverse.
Vector2 MiddleFromRearAxle(const Vector2& axle, float heading);
Vector2 RearAxleOf(const GroundPose& car);

}  // namespace content::parking
