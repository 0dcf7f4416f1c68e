#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class VehiclePhysics;
}

namespace game {

// The three controls a player drifts with, as the on-screen controls set them on CarInput.
struct DriftControls {
  float gas = 0.0f;        // 0 or 1: the pedal is up or down
  float steer = 0.0f;      // -1..1, positive right
  float handbrake = 0.0f;  // 0 or 1
  float reverse = 0.0f;    // 0 or 1: the gas in reverse, to back off a barrier
};

// A circle on the ground to drift round, and the way round it.
struct DriftCircle {
  engine::Vector3 centre{0.0f};
  float radius = 12.0f;
  bool turnLeft = true;
};

// Placed in a drift layout by its author: the circles a steady drift of that layout goes round,
// in driving order, for a scripted driver (the DriftDriver below) to follow.
class DriftCircles : public engine::Component {
 public:
  std::vector<DriftCircle> circles;
};

// A scripted driver that drifts a car round circles with nothing but the player's controls
// (gas pedal up or down, steering, handbrake), as a steady player does:
//  - run-up: the gas held, steering after a point on the first circle ahead of the car, until
//    the car is at speed on the circle;
//  - kick: the handbrake pulled with the wheel turned into the corner, until the tail is out;
//  - hold: countersteer that points the front wheels along the front axle's slide, turned in
//    by a few degrees more when the drift angle is short of the target, the car turns too
//    slowly or runs wide of the circle (less when it is past them); the gas pressed for a
//    share of each short period that grows as the angle falls short of the target, so the
//    wheelspin holds the tail out.
//    A slide that dies is kicked again; off the line it first drives back onto it, and stuck
//    against a barrier it backs off.
// With several circles it goes on to the next where the current one meets it, once it has been
// round most of a lap, and so round and round: two circles that touch, turned opposite ways,
// make a figure eight, the slide swinging over where they meet.
class DriftDriver {
 public:
  struct Settings {
    float entrySpeed = 14.0f;    // m/s reached before the first kick
    float targetAngle = 34.0f;   // drift angle to hold (degrees)
    float gasGain = 1.0f;        // share of the pedal per 10 degrees short; 0 for on/off at the band
    float gasPeriod = 0.2f;      // s of one press and release
    float gasBand = 3.0f;        // the gas goes off this far past the target, on again below it
    float kickAngle = 20.0f;     // the kick ends once the tail is this far out (degrees)
    float kickSeconds = 0.5f;    // or after this long
    float lostAngle = 6.0f;      // a hold below this angle (degrees) has lost the slide
    float kickRoom = 3.5f;       // m off the line within which a slide is kicked off
    float stuckSeconds = 1.0f;   // stood this long against the gas: it backs off
    float backOffSeconds = 1.5f; // s in reverse, the wheel turned the other way
    // false: a driver who kicks the tail out but does not countersteer, holding the wheel into
    // the corner instead (how a player new to drifting tries it).
    bool countersteer = true;
    float intoCorner = 0.5f;     // the wheel held into the corner without countersteer
    float returnSpeed = 9.0f;    // m/s of the drive back onto the line after a slide is lost
    float minSpeed = 7.5f;       // m/s: below it the gas stays on
    float maxSpeed = 15.0f;      // m/s: above it the gas stays off
    float turnIn = 4.0f;         // front slip angle towards the centre on the circle (degrees)
    float wideGain = 3.0f;       // degrees more per metre outside the circle
    float headingGain = 0.6f;    // degrees more per degree the slide points out of the circle
    float yawGain = 0.5f;        // degrees more per degree per second the car turns too slowly
    float angleGain = 1.5f;      // degrees more per degree the drift angle is short of the target
    float maxTurnIn = 14.0f;     // the most the front is turned in past the slide (degrees)
    float maxTurnOut = 6.0f;     // the most it is turned out past the slide, catching a spin
    float kickTurnIn = 12.0f;    // front slip angle into the corner during the kick (degrees)
    float lookAhead = 7.0f;      // m along the circle for the run-up's aim
    float anticipation = 0.3f;   // s ahead the gas judges the drift angle at, from its rate of change
    float steerAnticipation = 0.15f;  // the same for the steering
  };
  enum class Phase { RunUp, Kick, Hold, BackOff };

  Settings settings;
  std::vector<DriftCircle> circles;  // driven one lap each, in order, round and round

  // The controls for this physics step of `car` (dt seconds).
  DriftControls Drive(const engine::VehiclePhysics& car, float dt);

  Phase phase() const { return phase_; }
  int circleIndex() const { return current_; }
  int lapsDone() const { return laps_; }

 private:
  const DriftCircle& Circle() const { return circles[static_cast<std::size_t>(current_)]; }
  // Steering input for a front-wheel angle of `degrees` at `speed`, from the car's lock.
  static float SteerFor(const engine::VehiclePhysics& car, float degrees, float speed);
  void CountLap(const engine::Vector3& position);
  // The run-up, kick and hold.
  DriftControls DriveOnLine(const engine::VehiclePhysics& car, float dt);

  Phase phase_ = Phase::RunUp;
  int current_ = 0;
  int laps_ = 0;
  float kickTime_ = 0.0f;
  bool kicked_ = false;
  float stuckTime_ = 0.0f;
  float backOffTime_ = 0.0f;  // the first slide has been kicked off (the run-up is over)
  float lastPolar_ = 0.0f;
  float turned_ = 0.0f;  // radians round the current circle, in its own direction
  bool hasPolar_ = false;
  float lastAhead_ = 0.0f;  // radians to the next circle's meeting point at the last step
  bool hasAhead_ = false;
  bool gasOn_ = true;
  float gasClock_ = 0.0f;
  float lastRaw_ = 0.0f;  // the car's drift angle at the last step
  float rawRate_ = 0.0f;  // its rate of change, degrees per second, smoothed
};

}  // namespace game
