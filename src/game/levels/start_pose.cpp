#include "game/levels/start_pose.h"

#include "engine/core/game_object.h"
#include "game/levels/car_position.h"

namespace game {
namespace {

StartPose Pose(float x, float z, float yaw) {
  return StartPose{engine::Vector3(x, 0.0f, z), engine::EulerToQuaternion(engine::Vector3(0.0f, yaw, 0.0f))};
}

}  // namespace

StartPose ParkingFallbackPose() { return Pose(0.0f, 4.0f, 0.0f); }
StartPose SlalomAndDriftFallbackPose() { return Pose(12.0f, 4.0f, 180.0f); }
StartPose TimedParkingFallbackPose() { return Pose(-93.0f, 99.0f, 180.0f); }

StartPose FindStartPose(const engine::GameObject* layout, const StartPose& fallback) {
  const CarPosition* marker = layout ? layout->GetComponentInChildren<CarPosition>() : nullptr;
  if (!marker) return fallback;
  return StartPose{marker->transform()->position(), marker->transform()->rotation()};
}

}  // namespace game
