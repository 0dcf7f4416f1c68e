#include "engine/physics/wheel_friction_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Value and slope of the unsigned curve at s >= 0, before stiffness.
struct CurvePoint {
  float value;
  float slope;
};

CurvePoint Sample(const WheelFrictionCurve& c, float s) {
  if (s <= 0.0f) return {0.0f, c.extremumSlip > 0.0f ? c.extremumValue / c.extremumSlip : 0.0f};
  if (c.extremumSlip > 0.0f && s < c.extremumSlip) {
    float slope = c.extremumValue / c.extremumSlip;
    return {slope * s, slope};
  }
  float span = c.asymptoteSlip - std::max(c.extremumSlip, 0.0f);
  if (span > 0.0f && s < c.asymptoteSlip) {
    float t = (s - std::max(c.extremumSlip, 0.0f)) / span;
    float ease = t * t * (3.0f - 2.0f * t);
    float easeSlope = 6.0f * t * (1.0f - t) / span;
    float drop = c.asymptoteValue - c.extremumValue;
    return {c.extremumValue + drop * ease, drop * easeSlope};
  }
  // Past the asymptote (or past the extremum when the asymptote does not lie beyond it).
  return {c.asymptoteValue, 0.0f};
}
}  // namespace

float WheelFrictionCurve::Evaluate(float slip) const {
  float v = Sample(*this, std::fabs(slip)).value * stiffness;
  return slip < 0.0f ? -v : v;
}

float WheelFrictionCurve::Slope(float slip) const { return Sample(*this, std::fabs(slip)).slope * stiffness; }

float WheelFrictionCurve::Peak() const {
  return std::max({extremumValue * stiffness, asymptoteValue * stiffness, 0.0f});
}

}  // namespace engine
