/*
 * Fixes the start pose and pickup range of both free-drive maps; the angles are in degrees, and
 * -90 about y turns the car towards -x.
 */
#include "engine/core/math.h"
#include "game/levels/game_manager_airport.h"
#include "game/levels/game_manager_free.h"

namespace game {
namespace {

StartPose Pose(const engine::Vector3& position, const engine::Vector3& degrees) {
  return {position, engine::EulerToQuaternion(degrees)};
}

}  // namespace

FreeMapRules GameManagerAirport::Rules() { return {"airport", Pose({50, 0, 150}, {0, -90, 0}), 3, 7}; }

FreeMapRules GameManagerFree::Rules() { return {"city", Pose({-184, 0, 210}, {0, -90, 0}), 4, 8}; }

}  // namespace game
