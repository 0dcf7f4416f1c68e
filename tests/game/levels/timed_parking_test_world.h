#pragma once

#include <functional>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/levels/game_manager_timed.h"
#include "game/levels/game_ui.h"
#include "game/levels/go_on.h"
#include "game/levels/instantiate_manager.h"
#include "game/levels/level_data.h"
#include "game/levels/level_test_world.h"

namespace game {

// The timed parking scene built by hand as scene 6 (an empty menu as scene 0): the level
// screens, a GameUI on the control canvas with the clock, the park ring, the hint arrow and the
// continue prompt, a finish marker with a tinted face, the spawner on TimedList() and the
// manager.
//
// Timed layout k: a CarPosition at the origin facing +z; three bays, "bay 0" to "bay 2" at
// z = 10, 20 and 30 (kBayZ), each a FinishPosition with its own TriggerBack over z -1.3..-0.7
// and TriggerFront over z 0.7..1.3 of the bay (the test car parked at the bay's middle has each
// of its boxes in one trigger) and painted lines (BayOutline) 1.2 across and 2.0 along each side
// of the middle; an obstacle tagged "engel" at x = 4 beside the start.
class TimedParkingTest : public LevelTestWorld {
 protected:
  static constexpr int kScene = 6;
  static constexpr float kBayZ[3] = {10.0f, 20.0f, 30.0f};
  static constexpr float kLevelTime = 40.0f;

  void SetUp() override;

  // Entries 0 .. count - 1: layout k paying 500 + k with a bonus of 100 k, kLevelTime seconds.
  std::shared_ptr<LevelDataTimed> TimedList(int count);
  static engine::Prefab TimedLayout(int k);

  // Loads scene 6 and runs its first frame.
  GameManager* StartLevel();
  GameManager* manager() const { return GameManager::instance; }
  engine::Rigidbody* car() const { return manager()->carRigidbody; }
  // Puts the car at rest at (x, 0, z) and runs a frame, so the triggers see it there.
  void PlaceCarAt(float z, float x = 0.0f);
  // The car at rest in bay i, the lever in park.
  void ParkIn(int bay);
  // Runs frames until the bay count moves past `bay` (at most `seconds`); the seconds it took.
  float SecondsUntilBayDone(int bay, float seconds = 10.0f);

  int levelCount = 4;
  std::function<void(GameManager&, GameUI&)> adjust;

  LevelScreens screens;
  GameUI* ui = nullptr;
  GoOn* goOn = nullptr;
  engine::GameObject* finish = nullptr;
  engine::MeshRenderer* finishFace = nullptr;
  engine::ui::Image* ring = nullptr;
  engine::ui::Text *timeText = nullptr, *money = nullptr, *bonus = nullptr, *total = nullptr;
  engine::ui::Image* clockCard = nullptr;
};

}  // namespace game
