#include "engine/vehicle/vehicle_sound_model.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/wheel_collider.h"
#include "engine/vehicle/vehicle_physics.h"

namespace engine {

float VehicleSoundModel::EngineRpm(const VehiclePhysics& car) const {
  float sum = 0.0f;
  int count = 0;
  for (const VehicleWheel& w : car.wheels) {
    if (!w.drive || !w.collider) continue;
    sum += std::fabs(w.collider->rpm());
    ++count;
  }
  float wheelRpm = count > 0 ? sum / static_cast<float>(count) : 0.0f;
  float rpm = wheelRpm * gearRatios.back() * finalDrive;
  for (float ratio : gearRatios) {
    float inGear = wheelRpm * ratio * finalDrive;
    if (inGear <= shiftUpRpm) {
      rpm = inGear;
      break;
    }
  }
  return std::clamp(rpm, idleRpm, std::max(idleRpm, maxRpm));
}

float VehicleSoundModel::EnginePitch(const VehiclePhysics& car) const {
  float pitch = clipRpm > 0.0f ? EngineRpm(car) / clipRpm : 1.0f;
  return std::clamp(pitch, minPitch, std::max(minPitch, maxPitch));
}

float VehicleSoundModel::SquealVolume(const VehiclePhysics& car) const {
  float slip = 0.0f;
  for (const VehicleWheel& w : car.wheels) {
    WheelHit hit;
    if (!w.collider || !w.collider->GetGroundHit(hit)) continue;
    slip = std::max({slip, std::fabs(hit.forwardSlip), std::fabs(hit.sidewaysSlip)});
  }
  if (slip <= squealSlip) return 0.0f;
  float range = fullSquealSlip - squealSlip;
  return range > 0.0f ? std::min(1.0f, (slip - squealSlip) / range) : 1.0f;
}

}  // namespace engine
