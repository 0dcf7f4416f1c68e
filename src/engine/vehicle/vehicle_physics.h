#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/wheel_friction_curve.h"

namespace engine {

class Rigidbody;
class WheelCollider;

// One wheel of the vehicle: its collider, the object drawn as the wheel, and what it does.
struct VehicleWheel {
  Ref<WheelCollider> collider;
  Ref<Transform> visual;  // placed at the collider's world pose every frame; may be empty
  bool drive = false;     // receives drive force
  bool steer = false;     // turned by the steer input
  bool handbrake = false; // locked by the handbrake
};

// The points and distance the cameras use to frame the car.
struct VehicleView {
  Ref<Transform> lookAt;       // what the chase camera looks at
  Ref<Transform> driverView;   // the driver's eyes
  Ref<Transform> frontView;    // on the bonnet, looking forward
  float viewDistance = 6.0f;   // chase-camera distance behind the look-at point (m)
};

// Direct: the pedal's torque as it is. SlipLimited: a wheel whose forward slip passes the
// mode's slip limit is released for that step, so it keeps rolling (anti-lock).
enum class BrakeMode { Direct, SlipLimited };

// A car: drives its Rigidbody through four WheelColliders (wheels[0..3] = front-left,
// front-right, rear-left, rear-right).
//
// Model. The wheel colliders do the suspension and the tyres (see WheelCollider); this
// component sets, at every physics step:
//  - Tyre grip: both friction curves of every wheel, from tyreFriction (the peak friction
//    coefficient) split front/rear by handlingBias (0.5 even; more puts more grip on the front
//    axle, making the car turn in harder and the rear slide sooner). The curves are owned here:
//    whatever else writes them (zeros included) is overwritten at the next step. tyreSlip is
//    handed to every wheel with them: Separate (the default) keeps a spinning tyre's side grip,
//    Combined lets the wheel spin of a driven wheel take it (a throttle-held slide).
//  - Drive: maxDriveForce (N at the tyres at full throttle) shared by the drive wheels, the
//    front axle getting driveBalance of it (0 all rear, 1 all front), and never more than
//    maxPower / speed, so the pull fades with speed as an engine's does through its gears.
//    Negative throttle drives backwards. Traction control cuts the drive of a wheel whose
//    forward or sideways slip passes tractionSlipLimit (all of it at twice the limit), so the
//    throttle neither spins the wheels nor swings the tail out. With the throttle released the
//    drive wheels are braked by engineBraking (N shared by them): a rolling car slows down
//    gently until the holding brakes take over.
//    drivelineInertia (kg m^2 at the wheels: what the engine turns with them) is shared by
//    the drive wheels: 0, the default, leaves each wheel as light as itself. differentialLock
//    couples the two drive wheels of an axle: 0 (the default) an open differential, each wheel
//    its share of the drive however fast it spins; up to 1, a locked one: torque moves from the
//    faster wheel to the slower to close lock/2 of their spin difference per step, so an
//    unloaded inside wheel cannot spin away alone and both break loose together.
//  - Drive build-up: the pedal is on or off, but the drive does not jump to it. Pressed, the
//    drive starts at driveStartShare of the throttle and rises evenly to all of it in
//    driveRiseTime seconds while held; let go, the drive stops and the level it reached falls
//    away in driveFallTime (a quick second press picks up near it). So a short press creeps and
//    a long one goes. A throttle that changes direction starts again from the bottom.
//  - Brakes: maxBrakeForce (N) at full brake, brakeBalance of it on the front axle; the
//    handbrake locks the handbrake wheels with handbrakeForce and lowers their sideways grip to
//    handbrakeGrip of normal, which breaks the rear loose at speed. Each has its BrakeMode.
//    With no pedal pressed below holdSpeed the brakes hold the car, so it stays parked.
//  - Steering: steer * maxSteerAngle on the steer wheels, reduced with speed to
//    steerAtSpeed of it at steerReductionSpeed and above, and moving at most steerRate degrees
//    per second, so small inputs at parking speed give a smooth turn.
//  - Anti-roll: per axle, a force antiRoll * spring rate * (compression difference in metres)
//    lifting the more compressed side and pulling the other down, which keeps the car flat.
//  - Aerodynamics: drag force aeroDrag * v^2 against the velocity, downforce
//    aeroDownforce * (forward speed)^2 along the car's down axis.
//  - Centre of mass: centerOfMass (body-local) is given to the Rigidbody whenever it changes.
// Positive steer turns right (towards +x); forward is the car's +z.
class VehiclePhysics : public Component {
 public:
  // Inputs, read at every physics step.
  float throttle = 0.0f;  // -1..1, negative reverses
  float brake = 0.0f;     // 0..1
  float steer = 0.0f;     // -1..1, positive right
  bool handbrake = false;

  std::array<VehicleWheel, 4> wheels;
  VehicleView view;

  // Handling settings.
  float maxDriveForce = 3600.0f;   // N
  float maxPower = 62000.0f;       // W at the tyres; 0 for no limit
  float engineBraking = 1000.0f;   // N at the drive wheels with the throttle released
  float drivelineInertia = 0.0f;   // kg m^2 shared by the drive wheels
  float differentialLock = 0.0f;   // 0 open .. 1 locked, per driven axle
  float driveBalance = 0.0f;       // front share of the drive
  float handlingBias = 0.5f;       // front share of the grip (0.5 even)
  float tyreFriction = 1.1f;       // peak friction coefficient
  TyreSlip tyreSlip = TyreSlip::Separate;  // how a tyre shares its grip between the two slips
  float tyreSlideGrip = 0.75f;     // share of the peak grip left to a sliding tyre
  float antiRoll = 0.4f;           // fraction of the spring rate
  float maxSteerAngle = 35.0f;     // degrees at standstill
  float steerAtSpeed = 0.3f;       // fraction of maxSteerAngle left at steerReductionSpeed
  float steerReductionSpeed = 30.0f;  // m/s
  float steerRate = 150.0f;        // degrees per second the wheels turn at most
  float aeroDrag = 0.4f;           // N per (m/s)^2
  float aeroDownforce = 1.0f;      // N per (m/s)^2
  bool tractionControl = true;
  float tractionSlipLimit = 0.2f;
  float maxBrakeForce = 12000.0f;  // N at full brake
  float brakeBalance = 0.65f;      // front share of the brake
  BrakeMode brakeMode = BrakeMode::SlipLimited;
  float maxBrakeSlip = 0.3f;
  BrakeMode handbrakeMode = BrakeMode::Direct;
  float maxHandbrakeSlip = 2.0f;
  float handbrakeForce = 6000.0f;  // N on the handbrake wheels together
  float handbrakeGrip = 0.45f;     // sideways grip of a handbrake wheel while it is pulled
  float holdSpeed = 0.3f;          // m/s below which an idle car is held by its brakes
  float driveStartShare = 0.35f;   // share of the throttle that drives at once when pressed
  float driveRiseTime = 1.0f;      // s from the start share to the whole throttle; 0 at once
  float driveFallTime = 0.15f;     // s for the built-up level to fall away once released
  Vector3 centerOfMass{0.0f, -0.35f, 0.1f};

  // Outputs.
  float forwardSpeed() const;  // m/s along the heading, negative backwards
  float speedKmh() const { return forwardSpeed() * 3.6f; }
  // Angle between the velocity and the heading in degrees, positive when the car slides to
  // its right; 0 below 0.5 m/s.
  float driftAngle() const;
  float currentSteerAngle() const { return steerAngle_; }
  // The drive as it has built up: the throttle share applied in the last step, -1..1.
  float appliedThrottle() const { return appliedThrottle_; }
  Rigidbody* body() const;

  // Stops the car where it is: inputs cleared, velocities zero, wheels straight, upright
  // with its heading kept.
  void Reset();

  void Awake() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  void ApplySteering(float speed);
  // Moves the built-up drive one step towards the throttle; returns it.
  float BuildUpDrive();
  void ApplyTyres();
  void ApplyTorques(float speed);
  // Moves drive torque between the two drive wheels of each axle by differentialLock.
  void LockDifferential();
  void ApplyAntiRoll();
  void ApplyAero();

  mutable Ref<Rigidbody> body_;  // found on first use: the builder may add the body later
  float steerAngle_ = 0.0f;
  float driveLevel_ = 0.0f;      // 0..1, how far the drive has built up
  float driveDirection_ = 0.0f;  // sign of the throttle it built up for
  float appliedThrottle_ = 0.0f;
  Vector3 appliedCenterOfMass_{1e9f};
};

}  // namespace engine
