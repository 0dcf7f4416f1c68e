#pragma once

namespace engine {

// The standard Penner easing curves. Each maps the played fraction 0..1 of a tween to the
// fraction of the way from its start value to its end value; Back and Elastic overshoot that
// range on the way, and every curve starts at 0 and ends at 1.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The curve's value at t; t is clamped to 0..1.
float Evaluate(Ease ease, float t);

}  // namespace engine
