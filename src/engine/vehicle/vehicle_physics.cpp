#include "engine/vehicle/vehicle_physics.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

namespace engine {

namespace {

constexpr float kDriftMinSpeed = 0.5f;  // m/s below which there is no drift angle
constexpr float kRadToDeg = 57.2957795f;
constexpr std::array<int, 2> kLeft{0, 2};
constexpr std::array<int, 2> kRight{1, 3};

bool IsFront(std::size_t index) { return index < 2; }

// The tyre's grip curves for a peak friction coefficient: the forward one peaks at 20 % slip,
// the sideways one at a slip angle of about 10 degrees; past the peak both keep most of it,
// so a slide stays controllable instead of snapping.
// slide is the sideways curve's share of the peak once sliding (tyreSlideGrip); the forward
// curve keeps 0.05 more.
WheelFrictionCurve ForwardCurve(float grip, float slide) { return {0.2f, 1.0f, 0.8f, slide + 0.05f, grip}; }
WheelFrictionCurve SidewaysCurve(float grip, float slide) { return {0.18f, 1.0f, 0.6f, slide, grip}; }

// The wheel's suspension compression (0 fully extended, 1 fully compressed), 0 in the air.
float Compression(const WheelCollider& wheel) {
  WheelHit hit;
  if (!wheel.GetGroundHit(hit) || wheel.suspensionDistance <= 0.0f) return 0.0f;
  const Transform* t = wheel.transform();
  float below = glm::dot(t->position() - hit.point, t->up()) - wheel.radius;
  return std::clamp(1.0f - below / wheel.suspensionDistance, 0.0f, 1.0f);
}

}  // namespace

Rigidbody* VehiclePhysics::body() const {
  if (!body_ && gameObject()) body_ = Ref<Rigidbody>(gameObject()->GetComponent<Rigidbody>());
  return body_.get();
}

float VehiclePhysics::forwardSpeed() const {
  Rigidbody* rb = body();
  return rb ? glm::dot(rb->velocity(), transform()->forward()) : 0.0f;
}

float VehiclePhysics::driftAngle() const {
  Rigidbody* rb = body();
  if (!rb) return 0.0f;
  Vector3 v = rb->velocity();
  Vector3 up = transform()->up();
  v -= up * glm::dot(v, up);
  if (glm::length(v) < kDriftMinSpeed) return 0.0f;
  return std::atan2(glm::dot(v, transform()->right()), glm::dot(v, transform()->forward())) * kRadToDeg;
}

void VehiclePhysics::Reset() {
  throttle = 0.0f;
  brake = 0.0f;
  steer = 0.0f;
  handbrake = false;
  steerAngle_ = 0.0f;
  driveLevel_ = driveDirection_ = appliedThrottle_ = 0.0f;
  for (VehicleWheel& w : wheels) {
    if (!w.collider) continue;
    w.collider->motorTorque = 0.0f;
    w.collider->steerAngle = 0.0f;
  }
  Rigidbody* rb = body();
  if (!rb) return;
  Vector3 f = rb->rotation() * Vector3(0, 0, 1);
  float yaw = std::atan2(f.x, f.z);
  rb->setRotation(glm::angleAxis(yaw, Vector3(0, 1, 0)));
  rb->setVelocity(Vector3(0.0f));
  rb->setAngularVelocity(Vector3(0.0f));
}

void VehiclePhysics::Awake() {
  if (!body()) Log::Warning("the vehicle '{}' has no Rigidbody yet; it drives once it has one", gameObject()->name);
}

void VehiclePhysics::FixedUpdate() {
  Rigidbody* rb = body();
  if (!rb) return;
  if (centerOfMass != appliedCenterOfMass_) {
    rb->setCenterOfMass(centerOfMass);
    appliedCenterOfMass_ = centerOfMass;
  }
  float speed = forwardSpeed();
  ApplySteering(speed);
  ApplyTyres();
  ApplyTorques(speed);
  LockDifferential();
  ApplyAntiRoll();
  ApplyAero();
}

void VehiclePhysics::ApplySteering(float speed) {
  float reduction = std::clamp(std::fabs(speed) / std::max(steerReductionSpeed, 0.01f), 0.0f, 1.0f);
  float target = std::clamp(steer, -1.0f, 1.0f) * maxSteerAngle * (1.0f + (steerAtSpeed - 1.0f) * reduction);
  float step = steerRate * Time::fixedDeltaTime;
  steerAngle_ += std::clamp(target - steerAngle_, -step, step);
  for (VehicleWheel& w : wheels) {
    if (w.collider && w.steer) w.collider->steerAngle = steerAngle_;
  }
}

float VehiclePhysics::BuildUpDrive() {
  const float gas = std::clamp(throttle, -1.0f, 1.0f);
  const float wanted = std::fabs(gas);
  const float direction = gas > 0.0f ? 1.0f : gas < 0.0f ? -1.0f : 0.0f;
  const float dt = Time::fixedDeltaTime;
  if (direction != 0.0f && direction != driveDirection_) driveLevel_ = 0.0f;  // the other way: from the bottom
  if (direction != 0.0f) driveDirection_ = direction;
  if (wanted < 0.01f) {
    driveLevel_ = driveFallTime > 0.0f ? std::max(0.0f, driveLevel_ - dt / driveFallTime) : 0.0f;
  } else if (driveRiseTime <= 0.0f) {
    driveLevel_ = 1.0f;
  } else {
    const float start = std::clamp(driveStartShare, 0.0f, 1.0f);
    driveLevel_ = std::min(1.0f, std::max(driveLevel_, start) + (1.0f - start) * dt / driveRiseTime);
  }
  // Released, the drive stops at once (the engine brakes); the level built up falls away over
  // driveFallTime, so a quick second press picks up close to where the first left off.
  appliedThrottle_ = wanted < 0.01f ? 0.0f : driveDirection_ * wanted * driveLevel_;
  return appliedThrottle_;
}

void VehiclePhysics::ApplyTyres() {
  float bias = std::clamp(handlingBias, 0.05f, 0.95f);
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    WheelCollider* w = wheels[i].collider;
    if (!w) continue;
    float grip = tyreFriction * 2.0f * (IsFront(i) ? bias : 1.0f - bias);
    float slide = std::clamp(tyreSlideGrip, 0.05f, 1.0f);
    w->forwardFriction = ForwardCurve(grip, slide);
    float side = handbrake && wheels[i].handbrake ? grip * handbrakeGrip : grip;
    w->sidewaysFriction = SidewaysCurve(side, slide);
    w->tyreSlip = tyreSlip;
  }
}

void VehiclePhysics::ApplyTorques(float speed) {
  int driven[2] = {0, 0};  // front, rear
  int braked[2] = {0, 0};
  int handbraked = 0;
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    if (!wheels[i].collider) continue;
    driven[IsFront(i) ? 0 : 1] += wheels[i].drive ? 1 : 0;
    braked[IsFront(i) ? 0 : 1] += 1;
    handbraked += wheels[i].handbrake ? 1 : 0;
  }
  float frontDrive = driven[1] == 0 ? 1.0f : driven[0] == 0 ? 0.0f : std::clamp(driveBalance, 0.0f, 1.0f);
  float frontBrake = braked[1] == 0 ? 1.0f : braked[0] == 0 ? 0.0f : std::clamp(brakeBalance, 0.0f, 1.0f);
  float gas = BuildUpDrive();
  float pedal = std::clamp(brake, 0.0f, 1.0f);
  bool released = std::fabs(throttle) < 0.01f;
  bool holding = released && pedal < 0.01f && !handbrake && std::fabs(speed) < holdSpeed;
  float available = maxDriveForce;
  if (maxPower > 0.0f) available = std::min(available, maxPower / std::max(std::fabs(speed), 1.0f));
  int drivenWheels = driven[0] + driven[1];

  for (std::size_t i = 0; i < wheels.size(); ++i) {
    WheelCollider* w = wheels[i].collider;
    if (!w) continue;
    int axle = IsFront(i) ? 0 : 1;
    WheelHit hit;
    bool grounded = w->GetGroundHit(hit);

    float drive = 0.0f;
    if (wheels[i].drive) {
      float share = axle == 0 ? frontDrive : 1.0f - frontDrive;
      drive = gas * available * share / static_cast<float>(driven[axle]);
      // Spinning up, or sliding sideways: the drive of a wheel past its grip only feeds the slide.
      float spin = grounded ? hit.forwardSlip * (gas < 0 ? -1.0f : 1.0f) : 0.0f;
      float slide = grounded ? std::fabs(hit.sidewaysSlip) : 0.0f;
      float excess = std::max(spin, slide) - tractionSlipLimit;
      if (tractionControl && excess > 0.0f) drive *= std::clamp(1.0f - excess / tractionSlipLimit, 0.0f, 1.0f);
    }
    w->motorTorque = drive * w->radius;
    w->drivelineInertia = wheels[i].drive ? drivelineInertia / static_cast<float>(drivenWheels) : 0.0f;

    float slip = grounded ? std::fabs(hit.forwardSlip) : 0.0f;
    float force = 0.0f;
    float share = axle == 0 ? frontBrake : 1.0f - frontBrake;
    float pedalForce = pedal * maxBrakeForce * share / static_cast<float>(braked[axle]);
    if (brakeMode == BrakeMode::SlipLimited && slip > maxBrakeSlip) pedalForce = 0.0f;
    force += pedalForce;
    if (handbrake && wheels[i].handbrake) {
      float pull = handbrakeForce / static_cast<float>(handbraked);
      if (handbrakeMode == BrakeMode::SlipLimited && slip > maxHandbrakeSlip) pull = 0.0f;
      force += pull;
    }
    if (released && !holding && wheels[i].drive) force += engineBraking / static_cast<float>(drivenWheels);
    if (holding) force += 0.25f * maxBrakeForce / static_cast<float>(braked[0] + braked[1]);
    w->brakeTorque = force * w->radius;
  }
}

void VehiclePhysics::LockDifferential() {
  float lock = std::clamp(differentialLock, 0.0f, 1.0f);
  if (lock <= 0.0f) return;
  const float dt = Time::fixedDeltaTime;
  for (std::size_t axle = 0; axle < 2; ++axle) {
    const VehicleWheel& a = wheels[kLeft[axle]];
    const VehicleWheel& b = wheels[kRight[axle]];
    if (!a.collider || !b.collider || !a.drive || !b.drive) continue;
    WheelCollider& left = *a.collider;
    WheelCollider& right = *b.collider;
    auto inertia = [](const WheelCollider& w) {
      return 0.5f * w.mass * w.radius * w.radius + std::max(w.drivelineInertia, 0.0f);
    };
    // The torque that, over one step, closes lock/2 of the spin difference of the pair.
    float pair = 1.0f / (1.0f / std::max(inertia(left), 1e-4f) + 1.0f / std::max(inertia(right), 1e-4f));
    float difference = (left.rpm() - right.rpm()) * (2.0f * mathf::Pi / 60.0f);
    float transfer = 0.5f * lock * pair * difference / dt;
    left.motorTorque -= transfer;
    right.motorTorque += transfer;
  }
}

void VehiclePhysics::ApplyAntiRoll() {
  Rigidbody* rb = body();
  for (std::size_t axle = 0; axle < 2; ++axle) {
    WheelCollider* left = wheels[kLeft[axle]].collider;
    WheelCollider* right = wheels[kRight[axle]].collider;
    if (!left || !right || !left->isGrounded() || !right->isGrounded()) continue;
    float travel = 0.5f * (left->suspensionDistance + right->suspensionDistance);
    float rate = 0.5f * (left->suspensionSpring.spring + right->suspensionSpring.spring);
    // The bar lifts the more compressed side and pulls the other down by the same force.
    float force = antiRoll * rate * travel * (Compression(*left) - Compression(*right));
    if (std::fabs(force) < 1.0f) continue;
    rb->AddForceAtPosition(left->transform()->up() * force, left->transform()->position());
    rb->AddForceAtPosition(right->transform()->up() * -force, right->transform()->position());
  }
}

void VehiclePhysics::ApplyAero() {
  Rigidbody* rb = body();
  Vector3 v = rb->velocity();
  float speed = glm::length(v);
  if (speed < 1.0f) return;
  Vector3 force = -v * (aeroDrag * speed);
  float along = glm::dot(v, transform()->forward());
  force -= transform()->up() * (aeroDownforce * along * along);
  rb->AddForce(force);
}

void VehiclePhysics::LateUpdate() {
  for (VehicleWheel& w : wheels) {
    if (!w.collider || !w.visual) continue;
    Vector3 position;
    Quaternion rotation;
    w.collider->GetWorldPose(position, rotation);
    w.visual->setPosition(position);
    w.visual->setRotation(rotation);
  }
}

}  // namespace engine
