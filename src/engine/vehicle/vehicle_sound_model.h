#pragma once

#include <array>

namespace engine {

class VehiclePhysics;

// What the car's sounds follow, read from its wheels: an engine speed from the driven wheels
// through a simple gearbox, and a tyre-squeal loudness from the tyres' slip.
struct VehicleSoundModel {
  std::array<float, 5> gearRatios{3.4f, 2.1f, 1.45f, 1.1f, 0.85f};
  float finalDrive = 3.7f;
  float idleRpm = 800.0f;
  float maxRpm = 7000.0f;
  float shiftUpRpm = 5500.0f;  // the lowest gear that keeps the engine at or below this is used
  float clipRpm = 2000.0f;     // engine speed at which the engine loop was recorded
  float minPitch = 0.01f;
  float maxPitch = 3.0f;
  float squealSlip = 0.25f;    // tyre slip where the squeal starts
  float fullSquealSlip = 1.0f; // tyre slip at full squeal volume

  // Engine speed in rpm, within idleRpm..maxRpm, from the mean spin of the driven wheels.
  float EngineRpm(const VehiclePhysics& car) const;
  // Engine-loop pitch: EngineRpm / clipRpm kept within minPitch..maxPitch.
  float EnginePitch(const VehiclePhysics& car) const;
  // 0 unless a grounded wheel slips past squealSlip, rising to 1 at fullSquealSlip.
  float SquealVolume(const VehiclePhysics& car) const;
};

}  // namespace engine
