#include "engine/physics/wheel_solver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

namespace engine {

namespace {
// Slip speeds are measured against at least this speed (m/s), so the slips stay finite at rest.
constexpr float kMinReferenceSpeed = 1.0f;

struct SpinStep {
  float inertia, omega, motor, brake, damping, radius, dt;
  float force;       // longitudinal tyre force at omega
  float forceSlope;  // its growth per rad/s of spin (0 on a falling or flat curve)
};

// Backward Euler in the tyre force (linearised about omega) and the damping, with the brake
// as dry friction on the axle.
float SolveSpin(const SpinStep& s) {
  auto solve = [&](float brake) {
    float numerator = s.inertia * s.omega +
                      s.dt * (s.motor - s.radius * s.force + s.radius * s.forceSlope * s.omega - brake);
    return numerator / (s.inertia + s.dt * (s.radius * s.forceSlope + s.damping));
  };
  float unbraked = solve(0.0f);
  if (s.brake <= 0.0f || unbraked == 0.0f) return unbraked;
  float braked = solve(unbraked > 0.0f ? s.brake : -s.brake);
  return (braked > 0.0f) == (unbraked > 0.0f) ? braked : 0.0f;
}

float Limit(float value, float limit) { return mathf::Clamp(value, -limit, limit); }

// The tyre's forward and sideways friction coefficients at slips (k, a), and the growth of the
// forward one with k (for the implicit spin update), by the wheel's TyreSlip.
struct TyreGrip {
  float forward, sideways, forwardSlope;
};

TyreGrip ReadGrip(const WheelCollider& w, float k, float a) {
  if (w.tyreSlip == TyreSlip::Separate) {
    return {w.forwardFriction.Evaluate(k), w.sidewaysFriction.Evaluate(a), w.forwardFriction.Slope(k)};
  }
  float s = std::sqrt(k * k + a * a);
  if (s < 1e-6f) return {0.0f, 0.0f, w.forwardFriction.Slope(0.0f)};
  float cx = w.forwardFriction.Evaluate(s), cy = w.sidewaysFriction.Evaluate(s);
  // d/dk of cx(s) k / s = cx'(s) (k/s)^2 + cx(s) a^2 / s^3.
  float slope = w.forwardFriction.Slope(s) * (k / s) * (k / s) + cx * a * a / (s * s * s);
  return {cx * k / s, cy * a / s, slope};
}

// The mass a push along `direction` at `point` meets, turning of the body included.
float EffectiveMass(const btRigidBody& body, const Vector3& point, const Vector3& direction) {
  btVector3 arm = ToBullet(point) - body.getCenterOfMassPosition();
  btVector3 turn = arm.cross(ToBullet(direction));
  float inverse = body.getInvMass() + turn.dot(body.getInvInertiaTensorWorld() * turn);
  return inverse > 0.0f ? 1.0f / inverse : 0.0f;
}
}  // namespace

bool WheelSolver::WantsToWake(const WheelCollider& w) {
  return w.motorTorque != 0.0f || w.steerAngle != w.lastSteer_ || w.brakeTorque != w.lastBrake_;
}

void WheelSolver::Step(WheelCollider& w, BodyRecord& record, float sprungMass, float dt, PhysicsWorld& world) {
  Rigidbody& body = *record.rigidbody;
  bool dynamic = record.kind == ObjectKind::Dynamic;
  // The wheel's part of the mass each of its pushes meets (its share of the body's mass, of
  // which it moves that fraction of the effective mass at the contact).
  float share = body.mass() > 0.0f ? sprungMass / body.mass() : 0.0f;
  auto pushedMass = [&](const Vector3& point, const Vector3& direction) {
    return share * EffectiveMass(*record.body, point, direction);
  };
  w.sprungMass_ = sprungMass;
  w.lastSteer_ = w.steerAngle;
  w.lastBrake_ = w.brakeTorque;
  Pose pose = ReadWorldPlacement(w.transform()).pose;
  Vector3 up = pose.rotation * Vector3(0, 1, 0);
  float radius = std::max(w.radius, 1e-3f);
  float travel = std::max(w.suspensionDistance, 0.0f);
  SpinStep spin{std::max(0.5f * w.mass * radius * radius + std::max(w.drivelineInertia, 0.0f), 1e-4f), w.omega_, w.motorTorque,
                std::max(w.brakeTorque, 0.0f), std::max(w.wheelDampingRate, 0.0f), radius, dt, 0.0f, 0.0f};
  auto advanceSpin = [&] { w.spinDegrees_ = mathf::Repeat360(w.spinDegrees_ + w.omega_ * dt * mathf::Rad2Deg); };

  QueryFilter filter;
  int layer = w.gameObject()->layer;
  filter.layerMask = world.matrix().MaskOf(CollisionMatrix::Valid(layer) ? layer : 0);
  filter.triggers = QueryTriggerInteraction::Ignore;
  filter.ignoreBody = &body;
  RaycastHit ground;
  if (!world.Raycast(pose.position + up * radius, -up, 2.0f * radius + travel, filter, ground)) {
    w.grounded_ = false;
    w.hitCollider_.reset();
    w.extension_ = travel;
    w.omega_ = SolveSpin(spin);
    advanceSpin();
    return;
  }

  float extension = ground.distance - 2.0f * radius;  // wheel centre below the anchor
  float compression = travel - extension;
  Rigidbody* groundBody = ground.rigidbody();
  Vector3 velocity = body.GetPointVelocity(ground.point);
  if (groundBody) velocity -= groundBody->GetPointVelocity(ground.point);

  // Suspension: weight share, spring about the rest point, limited damper.
  const JointSpring& spring = w.suspensionSpring;
  float weight = sprungMass * std::max(0.0f, -glm::dot(world.gravity(), up));
  float approach = -glm::dot(velocity, up);
  float damper = Limit(spring.damper * approach, pushedMass(ground.point, up) * std::fabs(approach) / dt);
  float load = std::max(0.0f, weight + spring.spring * (compression - spring.targetPosition * travel) + damper);

  // Tyre frame on the ground plane.
  Quaternion wheelRotation = pose.rotation * AngleAxis(w.steerAngle, {0, 1, 0});
  Vector3 heading = wheelRotation * Vector3(0, 0, 1);
  Vector3 forward = heading - ground.normal * glm::dot(heading, ground.normal);
  if (glm::dot(forward, forward) < 1e-8f) forward = glm::cross(wheelRotation * Vector3(1, 0, 0), ground.normal);
  forward = glm::normalize(forward);
  Vector3 side = glm::cross(ground.normal, forward);
  float vx = glm::dot(velocity, forward);
  float vy = glm::dot(velocity, side);
  float reference = std::max(std::fabs(vx), kMinReferenceSpeed);

  // Spin, implicit in the longitudinal force, then the forces at the new spin.
  float sidewaysSlip = vy / reference;
  float slip = (w.omega_ * radius - vx) / reference;
  TyreGrip grip = ReadGrip(w, slip, sidewaysSlip);
  spin.force = load * grip.forward;
  spin.forceSlope = std::max(0.0f, load * grip.forwardSlope * radius / reference);
  w.omega_ = SolveSpin(spin);
  // A tyre force can bring the slip to zero but not push it across. Past the curve's peak the
  // slope used above is flat or falling, so a light wheel would overshoot the rolling speed and
  // swing from one side to the other each step (a released brake at a standstill does that).
  // When the slip changed sign, solve again about the rolling speed with the curve's slope there.
  float crossed = (w.omega_ * radius - vx) / reference;
  float rollingSlope = load * ReadGrip(w, 0.0f, sidewaysSlip).forwardSlope * radius / reference;
  if (rollingSlope > 0.0f && slip * crossed < 0.0f) {
    spin.force = rollingSlope * (spin.omega - vx / radius);
    spin.forceSlope = rollingSlope;
    w.omega_ = SolveSpin(spin);
  }
  float forwardSlip = (w.omega_ * radius - vx) / reference;
  grip = ReadGrip(w, forwardSlip, sidewaysSlip);
  float fx = Limit(load * grip.forward, pushedMass(ground.point, forward) * std::fabs(w.omega_ * radius - vx) / dt);
  float fy = Limit(-load * grip.sideways, pushedMass(ground.point, side) * std::fabs(vy) / dt);
  float peakX = w.forwardFriction.Peak() * load;
  float peakY = w.sidewaysFriction.Peak() * load;
  if (peakX > 0.0f && peakY > 0.0f) {
    float e = (fx / peakX) * (fx / peakX) + (fy / peakY) * (fy / peakY);
    if (e > 1.0f) {
      float k = 1.0f / std::sqrt(e);
      fx *= k;
      fy *= k;
    }
  }

  if (dynamic) {
    Vector3 suspension = up * load;
    Vector3 tyre = forward * fx + side * fy;
    // Straight to Bullet: the wheels' own forces must not keep a resting car awake.
    btRigidBody& bullet = *record.body;
    bullet.applyForce(ToBullet(suspension), ToBullet(ground.point) - bullet.getCenterOfMassPosition());
    bullet.applyForce(ToBullet(tyre),
                      ToBullet(ground.point + up * w.forceAppPointDistance) - bullet.getCenterOfMassPosition());
    if (groundBody && !groundBody->isKinematic()) groundBody->AddForceAtPosition(-(suspension + tyre), ground.point);
  }

  w.grounded_ = true;
  w.extension_ = mathf::Clamp(extension, 0.0f, travel);
  w.hitCollider_ = ground.collider;
  w.hit_ = {ground.point, ground.normal, forward, side, load, forwardSlip, sidewaysSlip, nullptr};
  advanceSpin();
}

}  // namespace engine
