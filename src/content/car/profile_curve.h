#pragma once

#include <vector>

#include "engine/core/math.h"

namespace content::car {

// A smooth curve through (x, y) points that never overshoots them (monotone cubic Hermite
// interpolation), for the body's side and plan lines. Points are sorted by x on construction;
// outside their range the curve keeps the end values.
class ProfileCurve {
 public:
  ProfileCurve() = default;
  explicit ProfileCurve(std::vector<engine::Vector2> points);

  float operator()(float x) const;

 private:
  std::vector<engine::Vector2> points_;
  std::vector<float> slopes_;
};

}  // namespace content::car
