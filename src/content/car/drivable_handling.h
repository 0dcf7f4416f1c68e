#pragma once

#include "content/car/car_dimensions.h"
#include "engine/core/math.h"

// The physical set-up of the drivable saloon: body, wheels and suspension. The handling model
// (drive, brakes, steering, grip) is VehiclePhysics with the few settings the car changes below.
namespace content::car::handling {

// Body. A compact saloon with driver and fuel.
inline constexpr float kMass = 1200.0f;             // kg
inline constexpr float kDrag = 0.005f;              // rolling loss on top of the vehicle's aero drag
inline constexpr float kAngularDrag = 0.4f;         // calms a spin without blunting the turn-in
// Centre of mass in the car's space: low in the body (engine and floor), a little ahead of the
// middle of the wheelbase (front engine): 52 % of the weight on the front axle.
inline constexpr engine::Vector3 kCenterOfMass{0.0f, 0.42f, dims::kRearAxleZ + 0.52f * dims::kWheelbase};

// Wheels and suspension. The garage's ride-height setting rewrites the travel (default 0.24 m);
// the wheel hangs from its anchor so that at the rest point of the default travel its centre is
// exactly at the visual wheel's mount, with the car's origin on the ground.
inline constexpr float kWheelMass = 18.0f;          // kg, tyre and rim
inline constexpr float kSuspensionTravel = 0.24f;   // m
inline constexpr float kSpring = 35000.0f;          // N/m: about 1.7 Hz with the car's mass
inline constexpr float kDamper = 4500.0f;           // N s/m: about 0.7 of critical
inline constexpr float kSpringTarget = 0.5f;        // rest point, fraction of the travel
inline constexpr float kAnchorY = dims::kWheelRadius + (1.0f - kSpringTarget) * kSuspensionTravel;
// Handling: VehiclePhysics with two settings of this car. A little more grip at the rear than
// at the front (front share 0.46), so at the limit the front runs wide before the tail steps
// out: with the gas held (the pedal is all or nothing) plain steering never spins the car. The
// handbrake leaves the rear tyres 0.3 of their sideways grip, enough to swing the tail out at
// 40 km/h and up; the rear wheels drive (a front-engined, rear-driven saloon).
inline constexpr float kHandlingBias = 0.46f;
inline constexpr float kHandbrakeGrip = 0.3f;

// Chase camera distance behind the look-at point.
inline constexpr float kViewDistance = 5.5f;
inline constexpr engine::Vector3 kLookAt{0.0f, 0.9f, 0.0f};

}  // namespace content::car::handling
