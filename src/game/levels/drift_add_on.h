#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/vehicle/vehicle_physics.h"

namespace game {

// The handling tune-up of a drift level, on our VehiclePhysics: more power, the drive moved to
// the rear, less drag, more steering lock, no traction control, slip-limited brakes, a raised
// centre of mass and stiffer springs. Step by step:
//  1. Drive force below kLowDrive: kLowDriveRaised, with the rear wheels (2, 3) driving and
//     kRearBiasedBalance of it on the front; from kLowDrive to below kHighDrive: 5 % more;
//     kHighDrive and up: kept. maxPower rises in the same ratio, so the extra pull also holds at
//     speed, where the power limit governs.
//  2. Drive force now below kDragFreeDrive: the body's linear and angular drag become 0.
//  3. A handling bias (front share of grip) below 0.4 becomes 0.47.
//  4. Tyre friction 1, anti-roll 0.5, steering lock 45 degrees, no air drag or downforce,
//     traction control off.
//  5. A front drive share above 0.2 is lowered by 0.1.
//  6. Brake and handbrake slip-limited, each releasing past a slip of 2.
//  7. Centre of mass raised by 0.05.
//  8. Springs: at least kMinSpring and kSpringStiffening times stiffer, the damper scaled with
//     the square root of that so the damping ratio stays; the rest point is kept.
//  9. The drift tyres. The drift package this tune-up comes from zeroes the wheel colliders' own
//     friction curves and drives the tyres with a model of its own. Zero grip would leave our
//     car undrivable; here the tyres stay VehiclePhysics' curves with that model's behaviour:
//     the two slips combined (TyreSlip::Combined: a wheel spun up under power loses side grip,
//     so the gas swings the tail out and a lift lets it bite), kSlideGrip of the peak left to a
//     sliding tyre (past its peak a slide carries on rather than snapping back), the rear
//     wheels on a locked differential (kDifferentialLock: both break loose together instead of
//     the unloaded inside one spinning alone), kDrivelineInertia of engine and gearbox turning
//     with them (a short lift does not stop the wheelspin at once) and the drive coming in
//     within kDriveRiseTime (the parking build-up would blunt the throttle that holds the slide).
struct DriftTuneUp {
  static constexpr float kLowDrive = 2000.0f;
  static constexpr float kLowDriveRaised = 2100.0f;
  static constexpr float kHighDrive = 4000.0f;
  static constexpr float kDriveGain = 1.05f;
  static constexpr float kDragFreeDrive = 4500.0f;
  static constexpr float kRearBiasedBalance = 0.2f;
  static constexpr float kMinHandlingBias = 0.4f;
  static constexpr float kRaisedHandlingBias = 0.47f;
  static constexpr float kTyreFriction = 1.0f;
  static constexpr float kAntiRoll = 0.5f;
  static constexpr float kSteerAngle = 45.0f;
  static constexpr float kBalanceCut = 0.1f;
  static constexpr float kBrakeSlip = 2.0f;
  static constexpr float kCenterOfMassRise = 0.05f;
  static constexpr float kMinSpring = 30000.0f;
  static constexpr float kMinDamper = 3000.0f;
  static constexpr float kSpringStiffening = 1.2f;
  static constexpr float kSlideGrip = 0.55f;
  static constexpr float kDifferentialLock = 1.0f;
  static constexpr float kDrivelineInertia = 2.0f;
  static constexpr float kDriveRiseTime = 0.2f;

  // Tunes `vehicle`, its rigid body and its wheel colliders.
  static void Apply(engine::VehiclePhysics& vehicle);
};

// Added to the drift level's car after its DriftManager: on its first frame takes the car's
// VehiclePhysics and gives it the drift tune-up; a car without one is left as it is.
class DriftAddOn : public engine::Component {
 public:
  engine::Ref<engine::VehiclePhysics> vehicle;

  void Start() override;
};

}  // namespace game
