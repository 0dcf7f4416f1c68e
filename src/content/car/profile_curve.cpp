#include "content/car/profile_curve.h"

#include <algorithm>
#include <cmath>

namespace content::car {

ProfileCurve::ProfileCurve(std::vector<engine::Vector2> points) : points_(std::move(points)) {
  std::sort(points_.begin(), points_.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
  const std::size_t n = points_.size();
  slopes_.assign(n, 0.0f);
  if (n < 2) return;
  std::vector<float> secant(n - 1);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    float dx = points_[i + 1].x - points_[i].x;
    secant[i] = dx > 0 ? (points_[i + 1].y - points_[i].y) / dx : 0.0f;
  }
  slopes_[0] = secant[0];
  slopes_[n - 1] = secant[n - 2];
  for (std::size_t i = 1; i + 1 < n; ++i) {
    // Weighted harmonic mean of the neighbouring secants; flat where the curve turns.
    if (secant[i - 1] * secant[i] <= 0) continue;
    float h0 = points_[i].x - points_[i - 1].x, h1 = points_[i + 1].x - points_[i].x;
    float w0 = 2 * h1 + h0, w1 = h1 + 2 * h0;
    slopes_[i] = (w0 + w1) / (w0 / secant[i - 1] + w1 / secant[i]);
  }
}

float ProfileCurve::operator()(float x) const {
  if (points_.empty()) return 0.0f;
  if (x <= points_.front().x) return points_.front().y;
  if (x >= points_.back().x) return points_.back().y;
  auto upper = std::upper_bound(points_.begin(), points_.end(), x, [](float v, const auto& p) { return v < p.x; });
  std::size_t i = static_cast<std::size_t>(upper - points_.begin()) - 1;
  const engine::Vector2& a = points_[i];
  const engine::Vector2& b = points_[i + 1];
  float h = b.x - a.x;
  float t = (x - a.x) / h;
  float t2 = t * t, t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * a.y + (t3 - 2 * t2 + t) * h * slopes_[i] + (-2 * t3 + 3 * t2) * b.y +
         (t3 - t2) * h * slopes_[i + 1];
}

}  // namespace content::car
