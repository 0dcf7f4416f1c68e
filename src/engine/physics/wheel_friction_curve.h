#pragma once

namespace engine {

// Tyre grip as a function of slip: the friction coefficient (force per newton of load) the
// tyre gives at a slip of s >= 0, in two segments:
//   0 .. extremumSlip:             rises in a straight line from 0 to extremumValue;
//   extremumSlip .. asymptoteSlip: eases (smoothstep) from extremumValue to asymptoteValue;
//   beyond asymptoteSlip:          stays at asymptoteValue;
// all multiplied by stiffness. The curve is odd: a negative slip gives the negative value, and
// no slip gives nothing. A curve whose asymptoteSlip does not lie beyond extremumSlip drops to
// asymptoteValue right after the extremum. A curve of all zeros gives no force at all.
struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1.0f;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1.0f;

  float Evaluate(float slip) const;
  // Slope of Evaluate at the slip (per unit slip), for the implicit wheel-spin update.
  float Slope(float slip) const;
  // The largest value the curve reaches.
  float Peak() const;

  bool operator==(const WheelFrictionCurve&) const = default;
};

// How a tyre that slips both ways at once shares its grip between them.
//  Separate: each curve read at its own slip; the pair is then kept inside the friction
//    ellipse. A spinning or locked tyre keeps most of its side grip.
//  Combined: the two slips taken as one vector (forwardSlip, sidewaysSlip) of length s, each
//    curve read at s and the force pointing against the contact patch's slide, as a sliding
//    rubber patch does: F_x = forwardFriction(s) * k / s, F_y = -sidewaysFriction(s) * a / s.
//    A wheel spun up under power loses side grip, so the throttle swings the tail of a sliding
//    car further out and lifting off lets the tyres bite again.
enum class TyreSlip { Separate, Combined };

// The suspension: spring (N/m), damper (N s/m) and the rest point as a fraction of the travel
// (0 fully extended, 1 fully compressed).
struct JointSpring {
  float spring = 35000.0f;
  float damper = 4500.0f;
  float targetPosition = 0.5f;

  bool operator==(const JointSpring&) const = default;
};

}  // namespace engine
