#pragma once

#include "content/timed_parking/timed_layout_def.h"

namespace content::timed_parking {

// How long a careful driver takes over a timed layout, the rule its clock is set by: every route
// driven at a careful pace, each leg's pulling away and stopping, and in every bay the stop, the
// lever to P, the park ring and the lever back to a gear. Measured against scripted drives of the
// first levels with the real car (tests/content/timed_parking/timed_level_drive_test.cpp) and
// against the built-in driver on every level (docs/autopilot-levels.md).
inline constexpr float kCarefulSpeed = 2.5f;   // metres per second along the route, forwards
inline constexpr float kReverseSpeed = 1.5f;   // and backwards, looking over the shoulder
inline constexpr float kLegSeconds = 2.5f;     // pulling away and coming to rest, per leg
inline constexpr float kBaySeconds = 2.0f;     // the lever to P and back to a gear, per bay
inline constexpr float kRingSeconds = 2.0f;    // the park ring

// The rear axle's travel along every route of the layout, metres: forwards and backwards.
struct RouteTravel {
  float forward = 0.0f;
  float reverse = 0.0f;
};
RouteTravel RouteMetres(const TimedLayout& layout);
// The careful driver's seconds over the whole layout.
float CarefulSeconds(const TimedLayout& layout);
// The least a level's clock leaves over CarefulSeconds: 8 s, or a fifth of it on long levels.
float MinimumSpare(float carefulSeconds);

}  // namespace content::timed_parking
