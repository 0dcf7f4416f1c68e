#pragma once

namespace game::autopilot {

// The controls a player touches, as the built-in driver works them: the pedals, the handbrake,
// the drive/reverse choice and the steering widget the player has chosen. Each screen with its
// own controls (the level canvas, the timed parking's gear lever) gives its own hands; the driver
// needs nothing else to drive.
class DrivingHands {
 public:
  virtual ~DrivingHands() = default;

  // Whether the controls are on the screen to be worked (they go while a panel is up: the
  // level paused or ended).
  virtual bool Available() const = 0;
  // Holds or lets go of a pedal or the handbrake.
  virtual void Gas(bool held) = 0;
  virtual void Brake(bool held) = 0;
  virtual void Handbrake(bool held) = 0;
  // Whether the gas pedal now drives backwards, and a change of that choice. Changing it while
  // the gas is held does nothing until the gas is pressed again, as for a player.
  virtual bool InReverse() const = 0;
  virtual void SelectReverse(bool reverse) = 0;
  // The car in park (timed parking's lever) or back out of it; hands without a park position
  // only hold the brake.
  virtual void Park(bool parked) { Brake(parked); }
  // Works the steering widget this frame towards the steer value `target` (-1 full left, 1 full
  // right), as fast as the widget lets a hand move it.
  virtual void Steer(float target) = 0;
  // Lets go of everything.
  virtual void ReleaseAll() = 0;
};

}  // namespace game::autopilot
