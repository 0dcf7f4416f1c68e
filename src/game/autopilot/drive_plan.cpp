/*
 * Converts headings to ground directions and back.
 */
#include "game/autopilot/drive_plan.h"

#include <cmath>

namespace game::autopilot {

Vector2 HeadingDirection(float headingDegrees) {
  const float r = headingDegrees * engine::mathf::Deg2Rad;
  return {std::sin(r), std::cos(r)};
}

// Taking x first makes (1, 0) read 90; results run from -180 to 180.
float HeadingOf(Vector2 direction) { return std::atan2(direction.x, direction.y) * engine::mathf::Rad2Deg; }

}  // namespace game::autopilot
