#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/vehicle/vehicle_physics.h"
#include "game/autopilot/drive_plan.h"
#include "game/autopilot/driving_hands.h"
#include "game/autopilot/path_tracker.h"
#include "game/autopilot/steering_law.h"

namespace game::autopilot {

// How the driver drives: speeds, how it works the pedals, when it calls a try missed.
struct DriverTuning {
  float lateralAccel = 2.0f;  // m/s^2 the bends are taken at
  float decel = 1.0f;         // m/s^2 it slows down at towards a leg's end
  float creepSpeed = 0.45f;   // m/s it rolls the last of a leg at
  float stopMargin = 0.05f;   // metres before a leg's end it brakes to a stop
  float gasBand = 0.15f;      // m/s under the wanted speed it presses the gas
  float coastBand = 0.05f;    // m/s over it lets go
  float brakeBand = 0.6f;     // m/s over it brakes
  float settleSeconds = 0.5f;  // waits this long at the start, as the controls come up
  float stillSpeed = 0.05f;   // m/s: slower than this counts as standing
  float stillSeconds = 0.2f;  // standing this long counts as stopped
  float stuckSeconds = 2.5f;  // gas held this long without moving is a miss
  float missHeading = 35.0f;  // degrees off the path that is a miss
  float missLateral = 0.45f;  // metres off the path past the route's room that is a miss
  float backUp = 3.5f;        // metres it backs up along the path to try again
  int maxRetries = 4;         // tries again at most this many times in a run
  SteeringGains steering;
};

// The built-in driver. Given the placed car, the level's plan and hands on the level's
// controls, it drives the route leg by leg with nothing but the controls a player has: it steers
// the rear axle along each leg's path (the bend ahead plus a correction of the offset and angle),
// holds a speed planned from the bends and the distance left with the pedals, stops at each
// leg's end and changes gear, and checks that it stands on the leg's target where it has one (a
// bay). It sees the world only through the car's pose and speed, the plan and the targets.
//
// When it misses (too far off the path, stuck against the gas, or stopped outside a leg's
// target) it backs up along the path and tries that stretch again, more slowly, a bounded number
// of times; then it gives up and holds the brake. While the controls are off the screen (the
// level paused or ended) it waits. A leg ending in a hold (a bay of a timed run) parks there for
// the leg's hold time before the next leg.
class Autopilot : public engine::Component {
 public:
  enum class Phase { Waiting, Driving, Stopping, Holding, Arrived, GaveUp };

  DrivePlan plan;
  std::unique_ptr<DrivingHands> hands;
  engine::Ref<engine::VehiclePhysics> car;
  DriverTuning tuning;

  Phase phase() const { return phase_; }
  bool finished() const { return phase_ == Phase::Arrived || phase_ == Phase::GaveUp; }
  int retries() const { return retries_; }
  // What the driver is doing, or why it gave up.
  const std::string& note() const { return note_; }
  std::size_t legIndex() const { return leg_; }

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct CarNow {
    Vector2 middle{0.0f};
    Vector2 axle{0.0f};
    float heading = 0.0f;
    float speed = 0.0f;  // m/s along the heading, negative backwards
  };
  CarNow ReadCar() const;
  void BeginLeg(std::size_t index);
  void BeginBackingUp(const CarNow& now, const PathFix& fix, const std::string& why);
  void Drive(const CarNow& now, float dt);
  void Stop(const CarNow& now, float dt);
  void LegDone(const CarNow& now);
  bool OnTarget(const CarNow& now, const Target& target, std::string& miss) const;
  void WorkPedals(float wanted, float travel);
  void GiveUp(const std::string& why);
  const PlanLeg& CurrentLeg() const { return backing_ ? *backing_ : plan.legs[leg_]; }

  Phase phase_ = Phase::Waiting;
  std::size_t leg_ = 0;
  std::optional<PathTracker> tracker_;
  std::optional<PlanLeg> backing_;  // the stretch it is backing up along, while it does
  float resumeAt_ = 0.0f;           // where on the leg it takes up again after backing up
  float slowdown_ = 1.0f;           // share of the planned speed, lower after each miss
  float waited_ = 0.0f;
  float still_ = 0.0f;
  float stuck_ = 0.0f;
  bool gasHeld_ = false;
  int retries_ = 0;
  std::string note_;
  std::string loggedNote_;  // the last note written to the log (a verbose run shows each)
};

}  // namespace game::autopilot
