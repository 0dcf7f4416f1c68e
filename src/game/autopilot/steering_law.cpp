#include "game/autopilot/steering_law.h"

#include <algorithm>
#include <cmath>

namespace game::autopilot {

float WheelAngleFor(const PathTracker& path, const PathFix& fix, float travelSpeed, const CarGeometry& car,
                    const SteeringGains& gains) {
  const float speed = std::abs(travelSpeed);
  const float settle = gains.settleLength + gains.settlePerSpeed * speed;
  const float preview = std::max(gains.previewMin, gains.previewTime * speed);
  // Turn rate of the travel direction per metre: the path's own bend ahead, less what brings
  // the axle back (its offset and the angle it makes with the path).
  const float bend = path.CurvatureAt(fix.s + preview);
  const float angle = std::sin(fix.headingError * engine::mathf::Deg2Rad);
  const float turn = bend - fix.lateral / (settle * settle) - 2.0f * angle / settle;
  // Forwards the heading turns with the wheels; backwards against them.
  const float tangent = car.wheelbase * turn * (path.reverse() ? -1.0f : 1.0f);
  return std::atan(tangent) * engine::mathf::Rad2Deg;
}

float SteerInputFor(float wheelAngle, float speed, const CarGeometry& car) {
  const float reduction = std::clamp(std::abs(speed) / std::max(car.steerReductionSpeed, 0.01f), 0.0f, 1.0f);
  const float lock = car.maxSteerAngle * (1.0f + (car.steerAtSpeed - 1.0f) * reduction);
  return std::clamp(wheelAngle / std::max(lock, 1e-3f), -1.0f, 1.0f);
}

}  // namespace game::autopilot
