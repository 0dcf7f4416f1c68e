#pragma once

// The compact saloon's main measures, in metres, in the car's own axes: origin on the ground
// under the middle of the car, x right, y up, z forward.
namespace content::car::dims {

inline constexpr float kLength = 4.20f;  // bumper to bumper
inline constexpr float kWidth = 1.65f;   // body, without the mirrors
inline constexpr float kHeight = 1.40f;  // ground to roof
inline constexpr float kHalfWidth = kWidth * 0.5f;

inline constexpr float kWheelbase = 2.50f;
inline constexpr float kFrontAxleZ = 1.30f;
inline constexpr float kRearAxleZ = kFrontAxleZ - kWheelbase;
inline constexpr float kTrack = 1.40f;  // between the wheel centres
inline constexpr float kWheelX = kTrack * 0.5f;
inline constexpr float kWheelRadius = 0.30f;
inline constexpr float kTyreWidth = 0.185f;
inline constexpr float kRimRadius = 0.178f;  // a 14 inch rim
inline constexpr float kArchRadius = 0.365f;

// The painted body ends here; the bumpers reach to half the length.
inline constexpr float kBodyFrontZ = 2.05f;
inline constexpr float kBodyRearZ = -2.06f;
inline constexpr float kBumperFrontZ = kLength * 0.5f;
inline constexpr float kBumperRearZ = -kLength * 0.5f;

// Shut lines along the car: front door, between the doors, rear door, boot lid.
inline constexpr float kFrontDoorFrontZ = 0.80f;
inline constexpr float kDoorSplitZ = -0.12f;
inline constexpr float kRearDoorRearZ = -0.80f;
inline constexpr float kLidFrontZ = -1.53f;
inline constexpr float kLidRearZ = -1.98f;
// Half the width of a shut line.
inline constexpr float kSeamHalfGap = 0.004f;

// Heights of the door's lower shut line and the door handle line.
inline constexpr float kDoorBottomY = 0.30f;
inline constexpr float kHandleY = 0.80f;

}  // namespace content::car::dims
