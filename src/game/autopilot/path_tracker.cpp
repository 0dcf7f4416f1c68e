/*
 * Turns a leg's points into tables of distance, curvature and planned speed, then finds the car on
 * them. The constructor fills the tables once, all sharing the points' indices. Locate projects
 * the axle onto segments near the last fix and remembers the one it chose, so each fix depends on
 * the call before. ResumeAt moves that memory; the lookups by distance leave it alone.
 */
#include "game/autopilot/path_tracker.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game::autopilot {
namespace {

// How far back and ahead of the last fix the axle is looked for (metres of path).
constexpr float kSearchBack = 0.75f;
constexpr float kSearchAhead = 2.5f;
// The curvature is measured over this much path either side of a point, which smooths the
// steps of a sampled arc.
constexpr float kCurvatureSpan = 0.3f;

Vector2 RightOf(Vector2 direction) { return {direction.y, -direction.x}; }

}  // namespace

PathTracker::PathTracker(const PlanLeg& leg, float endSpeed, float lateralAccel, float decel)
    : reverse_(leg.reverse), points_(leg.path) {
  // An empty path gets one default point, so n - 1 and back() stay valid.
  if (points_.empty()) points_.push_back({});
  const std::size_t n = points_.size();
  s_.assign(n, 0.0f);
  for (std::size_t i = 1; i < n; ++i) s_[i] = s_[i - 1] + glm::length(points_[i].axle - points_[i - 1].axle);

  curvature_.assign(n, 0.0f);
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t a = i, b = i;
    while (a > 0 && s_[i] - s_[a] < kCurvatureSpan) --a;
    while (b + 1 < n && s_[b] - s_[i] < kCurvatureSpan) ++b;
    const float run = s_[b] - s_[a];
    if (run > 1e-3f) {
      // Radians of heading per metre: 6 degrees over 0.6 m is about 0.17.
      curvature_[i] = engine::mathf::DeltaAngle(points_[a].heading, points_[b].heading) * engine::mathf::Deg2Rad / run;
    }
  }

  speed_.assign(n, leg.topSpeed);
  for (std::size_t i = 0; i < n; ++i) {
    const float k = std::abs(curvature_[i]);
    if (k > 1e-4f) speed_[i] = std::min(speed_[i], std::sqrt(lateralAccel / k));
  }
  speed_[n - 1] = std::min(speed_[n - 1], endSpeed);
  // Runs backwards so that no point is faster than braking at decel to the next one's speed
  // allows: with 0 at the end and decel 1, 2 m before it allows 2 m/s.
  for (std::size_t i = n - 1; i-- > 0;) {
    speed_[i] = std::min(speed_[i], std::sqrt(speed_[i + 1] * speed_[i + 1] + 2.0f * decel * (s_[i + 1] - s_[i])));
  }
}

std::size_t PathTracker::IndexAt(float s) const {
  auto it = std::upper_bound(s_.begin(), s_.end(), s);
  // Distances before the start give 0; with s_ of 0, 1, 2, a distance of 1.5 gives 1.
  if (it == s_.begin()) return 0;
  return std::min<std::size_t>(static_cast<std::size_t>(it - s_.begin()) - 1, s_.size() - 1);
}

PathFix PathTracker::Locate(Vector2 axle, float heading) {
  const std::size_t n = points_.size();
  PathFix fix;
  if (n < 2) {
    // Without a segment the leg counts as run out, by the distance from its point.
    fix.remaining = -glm::length(axle - points_[0].axle);
    return fix;
  }
  const float here = s_[last_];
  float best = std::numeric_limits<float>::max();
  std::size_t bestSegment = last_;
  float bestT = 0.0f;
  // Searching only around the last fix keeps a far stretch that passes close by from capturing it.
  for (std::size_t i = IndexAt(here - kSearchBack); i + 1 < n && s_[i] <= here + kSearchAhead; ++i) {
    const Vector2 a = points_[i].axle, b = points_[i + 1].axle;
    const Vector2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    float t = len2 > 1e-10f ? glm::dot(axle - a, ab) / len2 : 0.0f;
    // Past either end of the whole path the projection runs on along its end segment.
    const bool first = i == 0, lastSegment = i + 2 == n;
    t = std::clamp(t, first ? -1e6f : 0.0f, lastSegment ? 1e6f : 1.0f);
    const float d = glm::length(axle - (a + ab * t));
    if (d < best) {
      best = d;
      bestSegment = i;
      bestT = t;
    }
  }
  last_ = bestSegment;
  const PathPoint& a = points_[bestSegment];
  const PathPoint& b = points_[bestSegment + 1];
  const float segment = s_[bestSegment + 1] - s_[bestSegment];
  fix.s = s_[bestSegment] + bestT * segment;
  // Negative once the axle is past the end of the path.
  fix.remaining = length() - fix.s;
  Vector2 travel = segment > 1e-5f ? (b.axle - a.axle) / segment : HeadingDirection(a.heading) * (reverse_ ? -1.0f : 1.0f);
  const Vector2 nearest = a.axle + (b.axle - a.axle) * bestT;
  // Positive to the right of the travel, which in reverse is the car's left.
  fix.lateral = glm::dot(axle - nearest, RightOf(travel));
  const float pathHeading = a.heading + engine::mathf::DeltaAngle(a.heading, b.heading) * std::clamp(bestT, 0.0f, 1.0f);
  fix.headingError = engine::mathf::DeltaAngle(pathHeading, heading);
  return fix;
}

// Capped at the last segment's start, because Locate also reads the point after last_.
void PathTracker::ResumeAt(float s) { last_ = std::min(IndexAt(s), s_.size() > 1 ? s_.size() - 2 : 0); }

float PathTracker::CurvatureAt(float s) const { return curvature_[IndexAt(s)]; }

float PathTracker::SpeedAt(float s) const {
  const std::size_t i = IndexAt(s);
  if (i + 1 >= speed_.size()) return speed_.back();
  const float t = std::clamp((s - s_[i]) / std::max(1e-5f, s_[i + 1] - s_[i]), 0.0f, 1.0f);
  return speed_[i] + (speed_[i + 1] - speed_[i]) * t;
}

PathPoint PathTracker::PointAt(float s) const {
  const std::size_t i = IndexAt(std::clamp(s, 0.0f, length()));
  if (i + 1 >= points_.size()) return points_.back();
  const float t = std::clamp((s - s_[i]) / std::max(1e-5f, s_[i + 1] - s_[i]), 0.0f, 1.0f);
  // Blending along the shorter turn takes 350 to 10 through 360, not 180.
  return {points_[i].axle + (points_[i + 1].axle - points_[i].axle) * t,
          points_[i].heading + engine::mathf::DeltaAngle(points_[i].heading, points_[i + 1].heading) * t};
}

}  // namespace game::autopilot
