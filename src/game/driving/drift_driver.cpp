#include "game/driving/drift_driver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/vehicle/vehicle_physics.h"

namespace game {

namespace {

constexpr float kRadToDeg = 57.2957795f;
constexpr float kTwoPi = 6.2831853f;

float Wrap(float radians) {
  while (radians > 0.5f * kTwoPi) radians -= kTwoPi;
  while (radians < -0.5f * kTwoPi) radians += kTwoPi;
  return radians;
}

// The car's frame on the ground.
struct Frame {
  engine::Vector3 position, velocity, forward, right;
  float yawRate = 0.0f;  // rad/s, positive turning right
  float speed = 0.0f;
};

Frame ReadFrame(const engine::VehiclePhysics& car) {
  Frame f;
  const engine::Rigidbody* body = car.body();
  const engine::Transform* t = car.transform();
  f.position = body ? body->position() : t->position();
  f.velocity = body ? body->velocity() : engine::Vector3(0.0f);
  f.velocity.y = 0.0f;
  f.forward = t->forward();
  f.forward.y = 0.0f;
  f.forward = glm::length(f.forward) > 1e-4f ? glm::normalize(f.forward) : engine::Vector3(0, 0, 1);
  f.right = glm::cross(engine::Vector3(0, 1, 0), f.forward);
  f.yawRate = body ? body->angularVelocity().y : 0.0f;
  f.speed = glm::length(f.velocity);
  return f;
}

// How far ahead of the car's centre its front axle is (m).
float FrontAxle(const engine::VehiclePhysics& car, const Frame& f) {
  const engine::WheelCollider* wheel = car.wheels[0].collider.get();
  if (!wheel) return 1.3f;
  return std::max(0.5f, glm::dot(wheel->transform()->position() - f.position, f.forward));
}

// The slide angle of the front axle (degrees), measured the way the tail points out (dir).
float FrontSlide(const engine::VehiclePhysics& car, const Frame& f, float forwardSpeed, float dir) {
  float side = glm::dot(f.velocity, f.right) + f.yawRate * FrontAxle(car, f);
  return std::atan2(side, std::max(forwardSpeed, 0.5f)) * kRadToDeg * dir;
}

}  // namespace

float DriftDriver::SteerFor(const engine::VehiclePhysics& car, float degrees, float speed) {
  float reduction = std::clamp(speed / std::max(car.steerReductionSpeed, 0.01f), 0.0f, 1.0f);
  float lock = car.maxSteerAngle * (1.0f + (car.steerAtSpeed - 1.0f) * reduction);
  return lock > 0.0f ? std::clamp(degrees / lock, -1.0f, 1.0f) : 0.0f;
}

void DriftDriver::CountLap(const engine::Vector3& position) {
  const DriftCircle& c = Circle();
  const float way = c.turnLeft ? 1.0f : -1.0f;
  float polar = std::atan2(position.z - c.centre.z, position.x - c.centre.x);
  if (hasPolar_) turned_ += Wrap(polar - lastPolar_) * way;
  lastPolar_ = polar;
  hasPolar_ = true;
  if (circles.size() < 2) {
    if (turned_ >= kTwoPi) {
      turned_ -= kTwoPi;
      ++laps_;
    }
    return;
  }
  // The next circle is taken where this one meets it, once most of a lap is done here.
  const DriftCircle& next = circles[static_cast<std::size_t>((current_ + 1) % static_cast<int>(circles.size()))];
  const float meeting = std::atan2(next.centre.z - c.centre.z, next.centre.x - c.centre.x);
  const float ahead = Wrap(meeting - polar) * way;  // radians still to go to the meeting point
  const bool passed = hasAhead_ && lastAhead_ > 0.0f && ahead <= 0.0f && lastAhead_ < 1.0f;
  lastAhead_ = ahead;
  hasAhead_ = true;
  if (!passed || turned_ < 0.5f * kTwoPi) return;
  ++laps_;
  current_ = (current_ + 1) % static_cast<int>(circles.size());
  turned_ = 0.0f;
  hasPolar_ = false;
  hasAhead_ = false;
}

DriftControls DriftDriver::DriveOnLine(const engine::VehiclePhysics& car, float dt) {
  DriftControls out;
  if (circles.empty()) return out;
  const Frame f = ReadFrame(car);
  CountLap(f.position);
  const DriftCircle& c = Circle();
  const float dir = c.turnLeft ? 1.0f : -1.0f;  // +1 when the slide is to the car's right

  engine::Vector3 outward = f.position - c.centre;
  outward.y = 0.0f;
  float distance = glm::length(outward);
  outward = distance > 1e-3f ? outward / distance : engine::Vector3(1, 0, 0);
  const float wide = distance - c.radius;  // m outside the circle
  // Travel direction round the circle.
  engine::Vector3 tangent = glm::cross(engine::Vector3(0, 1, 0), -outward) * dir;

  // The drift angle and its rate are followed as the car reports them (positive sliding to
  // its right) and read the way the current circle's tail points out.
  const float raw = car.driftAngle();
  if (dt > 0.0f) rawRate_ += ((raw - lastRaw_) / dt - rawRate_) * std::min(1.0f, dt * 15.0f);
  lastRaw_ = raw;
  const float drift = raw * dir;  // degrees, positive with the tail out
  const float driftRate = rawRate_ * dir;
  const float coming = drift + driftRate * settings.anticipation;  // where the angle is heading
  const float forwardSpeed = glm::dot(f.velocity, f.forward);

  if (phase_ == Phase::RunUp) {
    // Aim at the point lookAhead along the circle, the gas held.
    float polar = std::atan2(outward.z, outward.x) + dir * settings.lookAhead / std::max(c.radius, 1.0f);
    engine::Vector3 aim = c.centre + engine::Vector3(std::cos(polar), 0.0f, std::sin(polar)) * c.radius;
    engine::Vector3 to = aim - f.position;
    float angle = std::atan2(glm::dot(to, f.right), glm::dot(to, f.forward));
    float wheelbase = FrontAxle(car, f) * 2.0f;
    float wheel = std::atan(2.0f * wheelbase * std::sin(angle) / std::max(glm::length(to), 1.0f)) * kRadToDeg;
    out.steer = SteerFor(car, wheel, f.speed);
    // Up to speed, no faster; slower while off the line, so that it can turn onto it.
    const bool returning = kicked_ && std::fabs(wide) >= settings.kickRoom;
    const float pace = returning ? settings.returnSpeed : settings.entrySpeed + 1.0f;
    out.gas = forwardSpeed < pace ? 1.0f : 0.0f;
    float alongTangent = std::acos(std::clamp(glm::dot(f.forward, tangent), -1.0f, 1.0f)) * kRadToDeg;
    if (forwardSpeed >= settings.entrySpeed && std::fabs(wide) < settings.kickRoom && alongTangent < 30.0f) {
      phase_ = Phase::Kick;
      kickTime_ = 0.0f;
    } else {
      return out;
    }
  }

  if (phase_ == Phase::Kick) {
    kicked_ = true;
    kickTime_ += dt;
    out.handbrake = 1.0f;
    out.steer = SteerFor(car, dir * (FrontSlide(car, f, forwardSpeed, dir) - settings.kickTurnIn), f.speed);
    out.gas = 0.0f;
    if (coming < settings.kickAngle && kickTime_ < settings.kickSeconds) return out;
    phase_ = Phase::Hold;
    gasOn_ = true;
    out.handbrake = 0.0f;
  }

  // Hold. The front axle's slide angle, measured the way the tail points out.
  float frontSlide = FrontSlide(car, f, forwardSpeed, dir);
  // The turn the circle asks for, and how far the car falls short of it (degrees per second).
  float slowTurn = (f.speed / std::max(c.radius, 1.0f) + f.yawRate * dir) * kRadToDeg;
  // How far the slide points out of the circle (degrees), and the turn-in it calls for.
  engine::Vector3 heading = f.speed > 0.5f ? f.velocity / f.speed : f.forward;
  float outwards = std::asin(std::clamp(glm::dot(heading, outward), -1.0f, 1.0f)) * kRadToDeg;
  float turnIn = std::clamp(settings.turnIn + settings.wideGain * wide + settings.headingGain * outwards +
                                settings.yawGain * slowTurn + settings.angleGain * (settings.targetAngle - drift - driftRate * settings.steerAnticipation),
                            -settings.maxTurnOut, settings.maxTurnIn);
  out.steer = settings.countersteer ? SteerFor(car, dir * (frontSlide - turnIn), f.speed) : -dir * settings.intoCorner;

  bool gas;
  if (settings.gasGain > 0.0f) {
    // The pedal pressed for a share of each short period, more the further the angle is short.
    const float duty = std::clamp(0.5f + settings.gasGain * (settings.targetAngle - coming) / 10.0f, 0.0f, 1.0f);
    gasClock_ += dt;
    if (gasClock_ >= settings.gasPeriod) gasClock_ -= settings.gasPeriod;
    gas = gasClock_ < duty * settings.gasPeriod;
  } else {
    if (coming < settings.targetAngle) gasOn_ = true;
    if (coming > settings.targetAngle + settings.gasBand) gasOn_ = false;
    gas = gasOn_;
  }
  if (f.speed < settings.minSpeed && coming < settings.targetAngle + settings.gasBand) gas = true;
  if (f.speed > settings.maxSpeed) gas = false;
  out.gas = gas ? 1.0f : 0.0f;

  if (drift < settings.lostAngle) {
    // The slide is gone: kick it off again on the line, or first drive back onto it.
    if (forwardSpeed > settings.minSpeed && std::fabs(wide) < settings.kickRoom) {
      phase_ = Phase::Kick;
      kickTime_ = 0.0f;
    } else if (std::fabs(wide) >= settings.kickRoom) {
      phase_ = Phase::RunUp;
    }
  }
  return out;
}

DriftControls DriftDriver::Drive(const engine::VehiclePhysics& car, float dt) {
  DriftControls out;
  if (circles.empty()) return out;
  const float way = Circle().turnLeft ? 1.0f : -1.0f;
  // Against a barrier with the gas held: back off with the wheel turned the other way, then
  // drive back onto the line.
  if (phase_ == Phase::BackOff) {
    backOffTime_ += dt;
    if (backOffTime_ < settings.backOffSeconds) {
      out.reverse = 1.0f;
      out.steer = way;
      return out;
    }
    phase_ = Phase::RunUp;
    stuckTime_ = 0.0f;
  }
  out = DriveOnLine(car, dt);
  const bool pushing = out.gas > 0.0f && std::fabs(car.forwardSpeed()) < 0.5f;
  stuckTime_ = pushing ? stuckTime_ + dt : 0.0f;
  if (kicked_ && stuckTime_ > settings.stuckSeconds) {
    phase_ = Phase::BackOff;
    backOffTime_ = 0.0f;
  }
  return out;
}

}  // namespace game
