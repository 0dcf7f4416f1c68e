#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kPi = mathf::Pi;
constexpr float kBack = 1.70158f;            // overshoot of the Back curves (about 10 %)
constexpr float kBackInOut = kBack * 1.525f;  // the same overshoot spread over both halves

// The "in" form of each family; the "out" and "in-out" forms are derived from it below.
float InCurve(Ease family, float t) {
  switch (family) {
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::InCirc: return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
    case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::InElastic:
      if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
      return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * kPi / 3.0f));
    default: return t;
  }
}

float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InOutBack(float t) {
  constexpr float c = kBackInOut;
  float u = 2.0f * t;
  if (t < 0.5f) return u * u * ((c + 1.0f) * u - c) / 2.0f;
  u -= 2.0f;
  return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
}

float InOutElastic(float t) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  const float s = std::sin((20.0f * t - 11.125f) * (2.0f * kPi / 4.5f));
  if (t < 0.5f) return -std::pow(2.0f, 20.0f * t - 10.0f) * s / 2.0f;
  return std::pow(2.0f, -20.0f * t + 10.0f) * s / 2.0f + 1.0f;
}

// The enum lists each family as In, Out, InOut in a row starting at InSine.
Ease FamilyIn(Ease ease) {
  const int offset = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  return static_cast<Ease>(static_cast<int>(Ease::InSine) + offset / 3 * 3);
}
int Form(Ease ease) { return (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3; }

}  // namespace

float Evaluate(Ease ease, float t) {
  t = mathf::Clamp01(t);
  if (ease == Ease::Linear) return t;
  // Curves whose in-out form is not the plain mirrored join of the in form.
  if (ease == Ease::InOutBack) return InOutBack(t);
  if (ease == Ease::InOutElastic) return InOutElastic(t);

  const bool bounce = FamilyIn(ease) == Ease::InBounce;
  auto in = [&](float x) { return bounce ? 1.0f - OutBounce(1.0f - x) : InCurve(FamilyIn(ease), x); };
  switch (Form(ease)) {
    case 0: return in(t);
    case 1: return 1.0f - in(1.0f - t);
    default: return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
  }
}

}  // namespace engine
