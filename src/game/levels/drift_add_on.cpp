#include "game/levels/drift_add_on.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

namespace game {

namespace {

engine::VehiclePhysics* FindVehicle(engine::GameObject* object) {
  if (auto* own = object->GetComponentInChildren<engine::VehiclePhysics>(true)) return own;
  return object->GetComponentInParent<engine::VehiclePhysics>();
}

}  // namespace

void DriftTuneUp::Apply(engine::VehiclePhysics& v) {
  const float drive = v.maxDriveForce;
  float tuned = drive;
  if (drive < kLowDrive) {
    tuned = kLowDriveRaised;
    v.wheels[2].drive = true;
    v.wheels[3].drive = true;
    v.driveBalance = kRearBiasedBalance;
  } else if (drive < kHighDrive) {
    tuned = drive * kDriveGain;
  }
  if (drive > 0.0f && v.maxPower > 0.0f) v.maxPower *= tuned / drive;
  v.maxDriveForce = tuned;

  if (v.maxDriveForce < kDragFreeDrive) {
    if (engine::Rigidbody* body = v.body()) {
      body->setDrag(0.0f);
      body->setAngularDrag(0.0f);
    }
  }
  if (v.handlingBias < kMinHandlingBias) v.handlingBias = kRaisedHandlingBias;

  v.tyreFriction = kTyreFriction;
  v.antiRoll = kAntiRoll;
  v.maxSteerAngle = kSteerAngle;
  v.aeroDrag = 0.0f;
  v.aeroDownforce = 0.0f;
  v.tractionControl = false;

  if (v.driveBalance > kRearBiasedBalance) v.driveBalance -= kBalanceCut;

  v.brakeMode = engine::BrakeMode::SlipLimited;
  v.handbrakeMode = engine::BrakeMode::SlipLimited;
  v.maxBrakeSlip = kBrakeSlip;
  v.maxHandbrakeSlip = kBrakeSlip;

  v.centerOfMass.y += kCenterOfMassRise;

  v.tyreSlip = engine::TyreSlip::Combined;
  v.tyreSlideGrip = kSlideGrip;
  v.differentialLock = kDifferentialLock;
  v.drivelineInertia = kDrivelineInertia;
  v.driveRiseTime = kDriveRiseTime;

  for (engine::VehicleWheel& wheel : v.wheels) {
    if (!wheel.collider) continue;
    engine::JointSpring& spring = wheel.collider->suspensionSpring;
    const float stiffer = std::max(kMinSpring, spring.spring * kSpringStiffening);
    const float ratio = spring.spring > 0.0f ? stiffer / spring.spring : 1.0f;
    spring.damper = std::max(kMinDamper, spring.damper * std::sqrt(ratio));
    spring.spring = stiffer;
  }
}

void DriftAddOn::Start() {
  vehicle = FindVehicle(gameObject());
  if (vehicle) DriftTuneUp::Apply(*vehicle);
}

}  // namespace game
