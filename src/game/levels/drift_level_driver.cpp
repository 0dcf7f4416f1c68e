/*
 * Hands the circles of the level's layout to a new ScriptedDrift on the car, testing for car and
 * circles first so that a failed start adds nothing.
 */
#include "game/levels/drift_level_driver.h"

#include "engine/core/game_object.h"

namespace game {

ScriptedDrift* StartScriptedDrift(const GameManagerDrift& level) {
  if (!level.currentCar || !level.layout) return nullptr;
  const auto* lines = level.layout->GetComponentInChildren<DriftCircles>(true);
  if (!lines || lines->circles.empty()) return nullptr;
  auto* drift = level.currentCar->gameObject()->AddComponent<ScriptedDrift>();
  drift->driver.circles = lines->circles;
  return drift;
}

}  // namespace game
