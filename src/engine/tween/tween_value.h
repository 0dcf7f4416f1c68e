#pragma once

namespace engine {

// What a tween animates: reads its start value once when the tween starts and writes the value
// at an eased fraction (0 at the start value, 1 at the end value, beyond for overshooting
// curves). Tweens::To builds these for the common value kinds; implement it for any other.
class TweenValue {
 public:
  virtual ~TweenValue() = default;
  virtual void Capture() = 0;
  virtual void Apply(float fraction) = 0;
};

}  // namespace engine
