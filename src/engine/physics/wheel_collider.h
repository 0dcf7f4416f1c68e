#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/wheel_friction_curve.h"

namespace engine {

// The wheel's contact with the ground after the last physics step.
struct WheelHit {
  Vector3 point{0.0f};        // where the tyre touches
  Vector3 normal{0.0f};       // of the ground there
  Vector3 forwardDir{0.0f};   // rolling direction on the ground (steering included)
  Vector3 sidewaysDir{0.0f};  // to the wheel's right on the ground
  float force = 0;            // suspension force pushing the body up, in newtons (the tyre load)
  float forwardSlip = 0;      // see WheelCollider: positive while the tyre spins faster than the ground
  float sidewaysSlip = 0;     // positive while the contact patch slides to the wheel's right
  Collider* collider = nullptr;
};

// A wheel of a car: a suspension ray, a tyre and a spinning wheel, acting on the Rigidbody it
// belongs to (the nearest one up the hierarchy). It has no shape of its own.
//
// Placement. The wheel hangs from its transform: the suspension runs along the transform's
// down axis (its orientation, camber included, comes from the transform), and the wheel turns
// about the transform's up axis by steerAngle (degrees, positive steers right, towards +x) and
// rolls about its right axis. At full compression the wheel centre is at the transform's
// position; at full extension it is suspensionDistance below it.
//
// Each physics step, before the body is moved (PhysicsSystem runs the wheels of every body
// after the FixedUpdate calls):
//
// 1. Suspension. A ray from a radius above the anchor down to suspensionDistance + radius
//    below it finds the ground (triggers, the car's own colliders and layers that do not
//    collide with the wheel's layer are skipped). With the wheel centre s below the anchor
//    (the hit distance minus the radius), the compression is c = suspensionDistance - s and
//    the suspension force along the wheel's up axis is
//        F = m_s * g_up + spring * (c - targetPosition * suspensionDistance) + damper * dc/dt,
//    never negative. m_s is the wheel's sprung mass: the body's mass split over its wheels so
//    that their loads balance the body about its centre of mass (the least-squares split of
//    mass M with sum m_i = M and sum m_i * r_i = 0 over the wheels' horizontal offsets r_i,
//    negative shares clamped to 0), and g_up the part of gravity along the suspension. At
//    rest the spring terms vanish, so the body settles with every wheel at targetPosition
//    whatever the spring rate. dc/dt is the approach speed of body and ground along the
//    suspension; the damper force is limited to what stops that approach within the step (for
//    the wheel's share of the body's mass there, as for the tyre forces below).
//    The ground gets the opposite force when it is a dynamic body.
//
// 2. Tyre. On the ground plane, with v the velocity of the contact point relative to the
//    ground, v_x its part along forwardDir and v_y along sidewaysDir, and
//    v_ref = max(|v_x|, 1 m/s):
//        forwardSlip   k = (omega * radius - v_x) / v_ref
//        sidewaysSlip  a = v_y / v_ref
//        F_x = forwardFriction(k) * F,   F_y = -sidewaysFriction(a) * F
//    (with tyreSlip Combined, both curves read at the combined slip instead; see TyreSlip).
//    F_x pushes the body forward, F_y against the sideways slide. Each force is limited to
//    what brings its slip velocity to zero within the step, for the wheel's share (m_s / M) of
//    the mass the body presents at the contact point in that direction, its turning included
//    (this keeps the model steady at walking speed and at rest). When both curves give grip, the
//    pair is kept inside the friction ellipse F_x/peak_x, F_y/peak_y of radius one. The forces
//    act forceAppPointDistance above the contact point; the ground gets the opposite.
//
// 3. Wheel spin. With the wheel's inertia I = mass * radius^2 / 2 + drivelineInertia,
//        I * d(omega)/dt = motorTorque - F_x * radius - wheelDampingRate * omega - brake,
//    integrated implicitly in the tyre force (linearised about the current spin, so a stiff
//    tyre does not make the spin oscillate; when that would carry the slip across zero, about
//    the rolling speed instead, since the tyre force cannot reverse the slip). brakeTorque acts
//    like dry friction on the axle: it slows the wheel but never turns it backwards, and holds
//    it locked while the torque needed to turn it is below brakeTorque. rpm is omega in
//    revolutions per minute.
//
// Airborne wheels apply no force and spin under motor, brake and damping alone. A wheel on a
// kinematic body only finds the ground; a wheel without a body does nothing (GetWorldPose
// gives the fully extended wheel). The wheels' forces do not keep a resting body awake; while
// it sleeps they wait, until motorTorque is set or steerAngle or brakeTorque changes, which
// wakes the body.
//
// With forwardFriction and sidewaysFriction all zeros the wheel adds no tyre force at all: a
// vehicle model on top can read GetGroundHit and apply its own.
class WheelCollider : public Component {
 public:
  ~WheelCollider() override;

  float mass = 20.0f;    // kg, for the wheel's spin inertia
  // kg m^2 turning with the wheel besides itself (its share of a driveline: shafts, gearbox,
  // engine); 0 for a free wheel. A heavy driveline keeps a spinning wheel spinning through a
  // short lift of the throttle.
  float drivelineInertia = 0.0f;
  float radius = 0.5f;   // m
  float wheelDampingRate = 0.25f;  // N m per rad/s
  float suspensionDistance = 0.3f; // m of travel
  float forceAppPointDistance = 0.0f;  // m above the contact point where the tyre forces act
  JointSpring suspensionSpring;
  WheelFrictionCurve forwardFriction;
  WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
  TyreSlip tyreSlip = TyreSlip::Separate;  // how the two slips share the grip (see TyreSlip)
  float motorTorque = 0.0f;  // N m, positive drives forward
  float brakeTorque = 0.0f;  // N m, not negative
  float steerAngle = 0.0f;   // degrees, positive steers right

  float rpm() const;
  bool isGrounded() const { return grounded_; }
  // The contact of the last step; false (and hit unchanged) while the wheel is in the air.
  bool GetGroundHit(WheelHit& hit) const;
  // Where to draw the wheel: its centre and its rotation (steering and spin included).
  void GetWorldPose(Vector3& position, Quaternion& rotation) const;
  // The share of the body's mass this wheel carried in the last step (kg).
  float sprungMass() const { return sprungMass_; }
  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class WheelSolver;

  bool grounded_ = false;
  WheelHit hit_;
  Ref<Collider> hitCollider_;
  float extension_ = -1.0f;   // wheel centre below the anchor; < 0 until the first step
  float omega_ = 0.0f;        // rad/s, positive rolling forward
  float spinDegrees_ = 0.0f;
  float sprungMass_ = 0.0f;
  float lastSteer_ = 0.0f;
  float lastBrake_ = 0.0f;
  bool registered_ = false;
};

}  // namespace engine
