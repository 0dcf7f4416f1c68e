#include "content/parking/ground_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content::parking {

using engine::mathf::Deg2Rad;
using engine::mathf::Rad2Deg;

Vector2 HeadingDirection(float headingDegrees) {
  float h = headingDegrees * Deg2Rad;
  return {std::sin(h), std::cos(h)};
}

float HeadingOf(const Vector2& direction) { return std::atan2(direction.x, direction.y) * Rad2Deg; }

float HeadingDifference(float from, float to) { return engine::mathf::DeltaAngle(from, to); }

Vector2 GroundPose::Forward() const { return HeadingDirection(heading); }

Vector2 GroundPose::Right() const {
  Vector2 f = Forward();
  return {f.y, -f.x};
}

engine::Quaternion GroundPose::Rotation() const { return engine::EulerToQuaternion({0.0f, heading, 0.0f}); }

Vector2 GroundPose::Local(float right, float forward) const { return Point() + Right() * right + Forward() * forward; }

GroundPose GroundPose::Moved(float right, float forward, float turn) const {
  Vector2 p = Local(right, forward);
  return {p.x, p.y, heading + turn};
}

std::array<Vector2, 4> GroundRect::Corners() const {
  Vector2 along = HeadingDirection(heading);
  Vector2 f = along * halfLength;
  Vector2 r = Vector2(along.y, -along.x) * halfWidth;
  return {center + f + r, center + f - r, center - f - r, center - f + r};
}

GroundRect RectAt(const GroundPose& pose, float width, float length) {
  return {pose.Point(), pose.heading, 0.5f * width, 0.5f * length};
}

GroundRect CarFootprint(const GroundPose& pose) { return RectAt(pose, kFootprintWidth, kFootprintLength); }

namespace {

// How far the shadows of two rectangles on an axis are apart (negative: they overlap by that much).
float AxisGap(const std::array<Vector2, 4>& a, const std::array<Vector2, 4>& b, const Vector2& axis) {
  float aMin = std::numeric_limits<float>::max(), aMax = -aMin, bMin = aMin, bMax = -aMin;
  for (const Vector2& p : a) {
    float s = glm::dot(p, axis);
    aMin = std::min(aMin, s);
    aMax = std::max(aMax, s);
  }
  for (const Vector2& p : b) {
    float s = glm::dot(p, axis);
    bMin = std::min(bMin, s);
    bMax = std::max(bMax, s);
  }
  return std::max(bMin - aMax, aMin - bMax);
}

float PointSegmentDistance(const Vector2& p, const Vector2& a, const Vector2& b) {
  Vector2 ab = b - a;
  float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-12f), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

}  // namespace

bool Overlaps(const GroundRect& a, const GroundRect& b) {
  auto ca = a.Corners(), cb = b.Corners();
  for (float heading : {a.heading, a.heading + 90.0f, b.heading, b.heading + 90.0f}) {
    if (AxisGap(ca, cb, HeadingDirection(heading)) >= 0.0f) return false;
  }
  return true;
}

float Gap(const GroundRect& a, const GroundRect& b) {
  if (Overlaps(a, b)) return 0.0f;
  auto ca = a.Corners(), cb = b.Corners();
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      best = std::min(best, PointSegmentDistance(ca[i], cb[j], cb[(j + 1) % 4]));
      best = std::min(best, PointSegmentDistance(cb[i], ca[j], ca[(j + 1) % 4]));
    }
  }
  return best;
}

Vector2 MiddleFromRearAxle(const Vector2& axle, float heading) {
  return axle + HeadingDirection(heading) * kRearAxleBehind;
}

Vector2 RearAxleOf(const GroundPose& car) { return car.Point() - car.Forward() * kRearAxleBehind; }

}  // namespace content::parking
