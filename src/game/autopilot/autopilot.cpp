#include "game/autopilot/autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace game::autopilot {
namespace {

// Backing up to try again is done slowly, whatever the leg's own pace.
constexpr float kBackingSpeed = 1.2f;
// Each miss slows the next try to this share of the last, but never below kSlowest.
constexpr float kSlowerAfterMiss = 0.75f;
constexpr float kSlowest = 0.4f;
// Braking from the creep speed takes about this deceleration (m/s^2), for where to start.
constexpr float kStopDecel = 6.0f;
constexpr float kPathStep = 0.05f;

std::string Metres(float m) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f m", m);
  return text;
}

}  // namespace

void Autopilot::Start() {
  phase_ = Phase::Waiting;
  waited_ = 0.0f;
  note_ = "waiting for the controls";
  if (plan.legs.empty()) GiveUp("the plan has no leg to drive");
  if (!car || !hands) GiveUp("no car or no controls to drive with");
}

void Autopilot::OnDisable() {
  if (hands) hands->ReleaseAll();
}

Autopilot::CarNow Autopilot::ReadCar() const {
  CarNow now;
  const engine::Transform* t = car->transform();
  const engine::Vector3 p = t->position();
  const engine::Vector3 f = t->forward();
  now.middle = {p.x, p.z};
  now.heading = HeadingOf({f.x, f.z});
  now.axle = now.middle + HeadingDirection(now.heading) * plan.car.rearAxleForward;
  now.speed = car->forwardSpeed();
  return now;
}

void Autopilot::Update() {
  if (finished() || !car || !hands) return;
  const float dt = engine::Time::deltaTime;
  // Paused, or the level is over: nothing to drive with until the controls come back.
  if (dt <= 0.0f || !hands->Available()) return;
  const CarNow now = ReadCar();
  switch (phase_) {
    case Phase::Waiting:
      waited_ += dt;
      if (waited_ >= tuning.settleSeconds) BeginLeg(0);
      break;
    case Phase::Driving: Drive(now, dt); break;
    case Phase::Stopping: Stop(now, dt); break;
    case Phase::Holding:
      waited_ += dt;
      if (waited_ >= plan.legs[leg_].holdSeconds) {
        if (leg_ + 1 < plan.legs.size()) {
          hands->Park(false);
          BeginLeg(leg_ + 1);
        } else {
          phase_ = Phase::Arrived;  // parked at the end: it stays so
          note_ = "parked on the target";
        }
      }
      break;
    case Phase::Arrived:
    case Phase::GaveUp: break;
  }
  if (note_ != loggedNote_) {
    loggedNote_ = note_;
    engine::Log::Info("autopilot: {}", note_);
  }
}

void Autopilot::BeginLeg(std::size_t index) {
  leg_ = index;
  backing_.reset();
  PlanLeg leg = plan.legs[leg_];
  leg.topSpeed *= slowdown_;
  float endSpeed = 0.0f;
  if (leg.end == LegEnd::DriveOn && leg_ + 1 < plan.legs.size()) endSpeed = plan.legs[leg_ + 1].topSpeed * slowdown_;
  tracker_.emplace(leg, endSpeed, tuning.lateralAccel, tuning.decel);
  phase_ = Phase::Driving;
  stuck_ = still_ = 0.0f;
  note_ = "driving leg " + std::to_string(leg_ + 1) + " of " + std::to_string(plan.legs.size()) +
          (leg.reverse ? " in reverse" : "");
}

void Autopilot::WorkPedals(float wanted, float travel) {
  if (travel < wanted - tuning.gasBand) {
    gasHeld_ = true;
  } else if (travel > wanted + tuning.coastBand) {
    gasHeld_ = false;
  }
  hands->Gas(gasHeld_);
  hands->Brake(!gasHeld_ && travel > wanted + tuning.brakeBand);
}

void Autopilot::Drive(const CarNow& now, float dt) {
  const PlanLeg& leg = CurrentLeg();
  if (hands->InReverse() != leg.reverse) {
    // A change of gear: off the gas, stand still, then switch.
    hands->Gas(false);
    gasHeld_ = false;
    const bool moving = std::abs(now.speed) > tuning.stillSpeed;
    hands->Brake(moving);
    if (!moving) hands->SelectReverse(leg.reverse);
    return;
  }
  const PathFix fix = tracker_->Locate(now.axle, now.heading);
  const float travel = leg.reverse ? -now.speed : now.speed;
  const float wheel = WheelAngleFor(*tracker_, fix, travel, plan.car, tuning.steering);
  hands->Steer(SteerInputFor(wheel, now.speed, plan.car));

  if (!backing_) {
    const float off = std::abs(fix.lateral);
    if (off > leg.room + tuning.missLateral) {
      BeginBackingUp(now, fix, Metres(off) + " off the path");
      return;
    }
    if (std::abs(fix.headingError) > tuning.missHeading) {
      BeginBackingUp(now, fix, std::to_string(static_cast<int>(std::abs(fix.headingError))) + " degrees off the path");
      return;
    }
  }
  if (leg.end == LegEnd::DriveOn) {
    if (fix.remaining <= 0.0f && !backing_) {
      LegDone(now);
      return;
    }
  } else if (fix.remaining <= tuning.stopMargin + travel * travel / (2.0f * kStopDecel)) {
    phase_ = Phase::Stopping;
    still_ = 0.0f;
    Stop(now, dt);
    return;
  }
  float wanted = tracker_->SpeedAt(fix.s);
  if (leg.end != LegEnd::DriveOn) wanted = std::max(wanted, tuning.creepSpeed);
  WorkPedals(wanted, travel);

  stuck_ = gasHeld_ && std::abs(now.speed) < tuning.stillSpeed ? stuck_ + dt : 0.0f;
  if (stuck_ > tuning.stuckSeconds) {
    if (backing_) {
      GiveUp("stuck while backing up, at " + Metres(fix.s) + " of leg " + std::to_string(leg_ + 1));
    } else {
      BeginBackingUp(now, fix, "stuck");
    }
  }
}

void Autopilot::Stop(const CarNow& now, float dt) {
  hands->Gas(false);
  gasHeld_ = false;
  hands->Brake(true);
  hands->Steer(0.0f);
  still_ = std::abs(now.speed) < tuning.stillSpeed ? still_ + dt : 0.0f;
  if (still_ >= tuning.stillSeconds) LegDone(now);
}

void Autopilot::LegDone(const CarNow& now) {
  if (backing_) {
    // Backed up: take the leg up again from there, more slowly.
    backing_.reset();
    PlanLeg leg = plan.legs[leg_];
    leg.topSpeed *= slowdown_;
    tracker_.emplace(leg, 0.0f, tuning.lateralAccel, tuning.decel);
    tracker_->ResumeAt(resumeAt_);
    hands->Brake(false);
    phase_ = Phase::Driving;
    stuck_ = 0.0f;
    note_ = "trying leg " + std::to_string(leg_ + 1) + " again";
    return;
  }
  const PlanLeg& leg = plan.legs[leg_];
  std::string miss;
  if (leg.target && !OnTarget(now, *leg.target, miss)) {
    BeginBackingUp(now, tracker_->Locate(now.axle, now.heading), "stopped " + miss);
    return;
  }
  if (leg.end == LegEnd::Hold) {
    phase_ = Phase::Holding;
    waited_ = 0.0f;
    hands->Park(true);
    return;
  }
  if (leg_ + 1 < plan.legs.size()) {
    hands->Brake(false);
    BeginLeg(leg_ + 1);
    return;
  }
  phase_ = Phase::Arrived;
  hands->Gas(false);
  hands->Brake(true);
  note_ = leg.target ? "stopped on the target" : "at the end of the route";
}

bool Autopilot::OnTarget(const CarNow& now, const Target& t, std::string& miss) const {
  // The car's corners in the target's own axes: across (to its right) and along its heading.
  const Vector2 forward = HeadingDirection(t.heading), right(forward.y, -forward.x);
  const Vector2 carForward = HeadingDirection(now.heading), carRight(carForward.y, -carForward.x);
  float worst = 0.0f;
  for (float side : {-1.0f, 1.0f}) {
    for (float end : {-1.0f, 1.0f}) {
      const Vector2 corner =
          now.middle + carRight * (side * plan.car.halfWidth) + carForward * (end * plan.car.halfLength) - t.middle;
      const float across = glm::dot(corner, right), along = glm::dot(corner, forward);
      const float overSide = std::abs(across) - t.halfWidth, overEnd = std::abs(along) - t.halfLength;
      if (overSide > worst) {
        worst = overSide;
        miss = Metres(overSide) + " over the target's " + (across > 0 ? "right" : "left") + " side";
      }
      if (overEnd > worst) {
        worst = overEnd;
        miss = Metres(overEnd) + " over the target's " + (along > 0 ? "far" : "near") + " end";
      }
    }
  }
  return worst <= 0.0f;
}

void Autopilot::BeginBackingUp(const CarNow& now, const PathFix& fix, const std::string& why) {
  (void)now;
  if (retries_ >= tuning.maxRetries) {
    GiveUp(why + " on leg " + std::to_string(leg_ + 1) + ", after " + std::to_string(retries_) + " tries again");
    return;
  }
  ++retries_;
  slowdown_ = std::max(kSlowest, slowdown_ * kSlowerAfterMiss);
  const PlanLeg& leg = plan.legs[leg_];
  // The way back: the leg's path from where the car is back over the last few metres,
  // and on straight out of its start when that is nearer than the distance to back up.
  PathTracker original(leg, 0.0f, tuning.lateralAccel, tuning.decel);
  const float from = std::clamp(fix.s, 0.0f, original.length());
  const float to = from - tuning.backUp;
  PlanLeg back;
  back.reverse = !leg.reverse;
  back.topSpeed = kBackingSpeed;
  back.room = leg.room;
  for (float s = from; s > std::max(to, 0.0f); s -= kPathStep) back.path.push_back(original.PointAt(s));
  const PathPoint first = original.PointAt(0.0f);
  const Vector2 travel = HeadingDirection(first.heading) * (leg.reverse ? -1.0f : 1.0f);
  for (float d = 0.0f; d <= -to; d += kPathStep) back.path.push_back({first.axle - travel * d, first.heading});
  if (back.path.size() < 2) back.path.push_back(original.PointAt(to));
  resumeAt_ = std::max(to, 0.0f);
  backing_ = std::move(back);
  tracker_.emplace(*backing_, 0.0f, tuning.lateralAccel, tuning.decel);
  phase_ = Phase::Driving;
  stuck_ = 0.0f;
  gasHeld_ = false;
  hands->Gas(false);
  note_ = why + "; backing up to try again";
}

void Autopilot::GiveUp(const std::string& why) {
  phase_ = Phase::GaveUp;
  note_ = "gave up: " + why;
  if (hands) {
    hands->ReleaseAll();
    hands->Brake(true);
  }
}

}  // namespace game::autopilot
