#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/vehicle/vehicle_physics.h"
#include "game/autopilot/driving_hands.h"
#include "game/driving/drift_driver.h"

namespace game::autopilot {

// The built-in driver of a drift level: each frame it asks a DriftDriver (filled with the
// level's circles) for the gas, steering, handbrake and reverse, and works them on the player's
// controls through `hands`: the gas and handbrake held or let go, the drive/reverse switch
// chosen, the steering widget turned to the steer value. While the controls are off the screen
// (the level paused or ended) it lets go of everything and waits.
//
// The controls reach the car later than a driver's own settings assume: a press acts at the
// next physics step, a turn of the steering wheel a frame after that, and the driver is asked
// once a frame rather than at every step. The driver is set up for that lag (see
// ThroughTheControls). Only the wheel widget turns fast enough to hold a slide this way; the
// arrows and tilt lose it.
class DriftPilot : public engine::Component {
 public:
  // DriftDriver settings for a driver working the on-screen controls, a frame or two behind:
  // the kick ends sooner and the hold judges the drift angle further ahead, so that the
  // countersteer lands in time; the hold aims at a slightly smaller angle, turns in a little
  // less for a short angle and more for a slow turn.
  static DriftDriver::Settings ThroughTheControls();

  DriftPilot() { driver.settings = ThroughTheControls(); }

  DriftDriver driver;
  std::unique_ptr<DrivingHands> hands;
  engine::Ref<engine::VehiclePhysics> car;

  void Update() override;
  void OnDisable() override;

  // What the driver is doing: its phase, the circle it drifts round and the laps done.
  std::string note() const;

 private:
  bool waiting_ = true;
};

}  // namespace game::autopilot
