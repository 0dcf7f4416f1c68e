#include "content/parking/route.h"

#include <algorithm>
#include <cmath>
#include <string>


namespace content::parking {
namespace {

struct Corner {
  Vector2 point{0.0f};
  float radius = 0.0f;
};

Vector2 Rotate(const Vector2& v, float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float Cross(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }

class LegSampler {
 public:
  LegSampler(bool reverse, float step, std::vector<RouteSample>& out) : reverse_(reverse), step_(step), out_(out) {}

  void Line(const Vector2& a, const Vector2& b) {
    float length = glm::length(b - a);
    if (length < 1e-5f) return;
    Vector2 direction = (b - a) / length;
    int pieces = Pieces(length);
    for (int i = 1; i <= pieces; ++i) Emit(a + (b - a) * (static_cast<float>(i) / pieces), direction);
  }

  // An arc from `from`, leaving along `direction`, turning by `turn` radians (counter-clockwise
  // in the x/z plane when positive) on `radius`.
  void Arc(const Vector2& from, const Vector2& direction, float turn, float radius) {
    float side = turn > 0 ? 1.0f : -1.0f;
    Vector2 center = from + Vector2(-direction.y, direction.x) * (side * radius);
    int pieces = Pieces(std::abs(turn) * radius);
    for (int i = 1; i <= pieces; ++i) {
      float a = turn * static_cast<float>(i) / pieces;
      Emit(center + Rotate(from - center, a), Rotate(direction, a));
    }
  }

  void Emit(const Vector2& axle, const Vector2& travel) {
    float heading = HeadingOf(reverse_ ? -travel : travel);
    Vector2 middle = MiddleFromRearAxle(axle, heading);
    out_.push_back({{middle.x, middle.y, heading}, reverse_});
  }

 private:
  int Pieces(float length) const { return std::max(1, static_cast<int>(std::ceil(length / step_))); }

  bool reverse_;
  float step_;
  std::vector<RouteSample>& out_;
};

// Samples one leg through `points` (its start first). Returns the reason when it does not fit.
std::string SampleLeg(const std::vector<Corner>& points, bool reverse, float step, std::vector<RouteSample>& out) {
  const std::size_t n = points.size();
  std::vector<float> tangent(n, 0.0f), turn(n, 0.0f);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (glm::length(points[i + 1].point - points[i].point) < 1e-4f) return "two points of a leg coincide";
  }
  for (std::size_t i = 1; i + 1 < n; ++i) {
    Vector2 in = glm::normalize(points[i].point - points[i - 1].point);
    Vector2 outDir = glm::normalize(points[i + 1].point - points[i].point);
    turn[i] = std::atan2(Cross(in, outDir), glm::dot(in, outDir));
    if (std::abs(turn[i]) > engine::mathf::Deg2Rad * 179.0f) return "a leg turns back on itself";
    tangent[i] = points[i].radius * std::tan(0.5f * std::abs(turn[i]));
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    float run = glm::length(points[i + 1].point - points[i].point);
    if (tangent[i] + tangent[i + 1] > run + 1e-3f) {
      return "the corner arcs around point " + std::to_string(i) + " and " + std::to_string(i + 1) +
             " need " + std::to_string(tangent[i] + tangent[i + 1]) + " m of a " + std::to_string(run) + " m run";
    }
  }
  LegSampler sampler(reverse, step, out);
  Vector2 at = points[0].point;
  for (std::size_t i = 1; i < n; ++i) {
    Vector2 direction = glm::normalize(points[i].point - points[i - 1].point);
    Vector2 arcStart = points[i].point - direction * tangent[i];
    sampler.Line(at, arcStart);
    at = arcStart;
    if (i + 1 < n && tangent[i] > 0.0f) {
      sampler.Arc(arcStart, direction, turn[i], points[i].radius);
      Vector2 next = glm::normalize(points[i + 1].point - points[i].point);
      at = points[i].point + next * tangent[i];
    }
  }
  return {};
}

}  // namespace

SampledRoute SampleRoute(const GroundPose& start, const Route& route, const GroundPose& end, float step) {
  SampledRoute result;
  if (step <= 0.0f || route.legs.empty()) {
    result.error = route.legs.empty() ? "the route has no leg" : "the step must be positive";
    return result;
  }
  result.samples.push_back({start, route.legs.front().reverse});
  Vector2 legStart = RearAxleOf(start);
  for (std::size_t leg = 0; leg < route.legs.size(); ++leg) {
    std::vector<Corner> points{{legStart, 0.0f}};
    for (const Waypoint& w : route.legs[leg].points) points.push_back({{w.x, w.z}, w.radius});
    if (leg + 1 == route.legs.size()) points.push_back({RearAxleOf(end), 0.0f});
    if (points.size() < 2) {
      result.error = "leg " + std::to_string(leg) + " has no point";
      return result;
    }
    std::string error = SampleLeg(points, route.legs[leg].reverse, step, result.samples);
    if (!error.empty()) {
      result.error = "leg " + std::to_string(leg) + ": " + error;
      return result;
    }
    legStart = points.back().point;
  }
  // The bay's own pose last, so that a route arriving at another heading shows as a jump.
  result.samples.push_back({end, route.legs.back().reverse});
  return result;
}

}  // namespace content::parking
