#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/culture.h"
#include "engine/platform/scratch_directory.h"
#include "engine/runtime/headless_harness.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/player_cars.h"
#include "game/data/save_manager.h"
#include "game/driving/car_input.h"
#include "game/driving/control_ui.h"
#include "game/levels/game_manager_parking.h"
#include "game/levels/level_data.h"
#include "game/levels/level_session.h"
#include "game/progression/skill_data.h"

namespace game {

// A headless world for the level spawners: records, preferences and analytics in a scratch
// directory, the English culture (so a number written with group separators would show them),
// and test builders for the pieces a level is made of. Frames are 1/30 s; physics runs in its
// fixed steps of 0.02 s.
//
// Test layout k (of `levelCount`): root "layout k" with a CarPosition at the origin facing +z;
// a bay of two short trigger volumes, TriggerBack over z 8.7..9.3 and TriggerFront over
// z 10.7..11.3 (each shorter than the gap between the car's two boxes, so the front box has
// left the back volume before the back box enters it); an
// obstacle tagged "engel" at x = 4 and a box tagged "wall" at x = -4, both beside the start;
// FinishPosition markers "finish a" at z 20 and "finish b" at z 30.
//
// Test car: root "PlayerCar" (tag "Player") with a Rigidbody (1000 kg, no gravity), a
// VehiclePhysics without wheels or air drag, a CarInput and a VehicleAudio; two box colliders
// 1.6 x 1 x 1, "front" over z +0.5..+1.5 and "back" over z -1.5..-0.5, both tagged "Player";
// its camera looks at "front" from 7.5 units.
// Parked at z 10 (anywhere in 9.2..10.8) each box is in its own trigger only.
class LevelTestWorld : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 30.0f;
  static constexpr float kBayCentre = 10.0f;

  void SetUp() override;
  void TearDown() override;

  void Frames(int count = 1) { harness->Frames(count); }
  void Seconds(float seconds) { harness->Seconds(seconds); }

  // A save manager on a first run, then given the level to play and the parking counter.
  static SaveManager* NewSave(int selectedLevel, int unlockedParking);

  // Layouts 0 .. count - 1, entry k paying 1000 + 100 k.
  std::shared_ptr<LevelData> LevelList(int count);
  engine::Prefab Layout(int k);
  static engine::Prefab TestCar();
  static std::shared_ptr<PlayerCars> Cars();

  std::unique_ptr<engine::HeadlessHarness> harness;
  ScratchDirectory scratch;

 private:
  std::unique_ptr<engine::ScopedCulture> culture_;
};

// The parking scene as scene 1 (and an empty menu as scene 0): a canvas with the backdrop, the
// pause, failure, success and settings panels (hidden), the control canvas with its ControlUI,
// the success panel's texts, and the manager wired to them, to LevelList(levelCount), the test
// car, `ladder` and a counted pop-up template.
class ParkingTest : public LevelTestWorld {
 protected:
  void SetUp() override;

  // Loads scene 1 and runs the frame at whose end it becomes active.
  GameManagerParking* StartLevel();

  GameManagerParking* manager() const { return GameManagerParking::instance; }
  engine::Rigidbody* car() const { return manager()->carRigidbody; }
  CarInput* input() const { return car()->GetComponent<CarInput>(); }

  // Drives the car along z at `speed` until its position passes z (checking after every frame
  // that the level did not end on the way), then sets its speed to `arriveSpeed`.
  void DriveTo(float z, float speed = 3.0f, float arriveSpeed = 0.0f);
  // Puts the car at (x, 0, z) with speed 0 between two frames, as a teleport.
  void PlaceCarAt(float z, float x = 0.0f);
  // Drives into the bay and stops: the level finishes on the next frame.
  void Park();

  int levelCount = 5;
  std::shared_ptr<SkillData> ladder;
  // Runs last in the scene build, to change what the manager is given.
  std::function<void(GameManagerParking&)> adjust;
  int popCopies = 0;

  // The scene's objects, filled when the scene is built.
  engine::ui::RectTransform* background = nullptr;
  engine::GameObject *pausePanel = nullptr, *gameOverPanel = nullptr, *completedPanel = nullptr,
                     *settingsPanel = nullptr, *controls = nullptr;
  engine::ui::Text *earningText = nullptr, *bonusText = nullptr, *totalText = nullptr, *rankText = nullptr;
};

// A box collider on a new object under `parent`, at `position` in its space.
engine::BoxCollider* Box(const std::string& name, engine::Transform* parent, const engine::Vector3& position,
                         const engine::Vector3& size);

// A UI element of a hand-built level screen, and a text on one (reading "-" until written).
engine::ui::RectTransform* Element(const std::string& name, engine::Transform* parent, bool active = true);
engine::ui::Text* Label(const std::string& name, engine::Transform* parent);

// The screens every hand-built level scene has: a canvas with the backdrop (transparent), the
// pause, failure, success and settings panels (hidden) and the control canvas with its ControlUI.
struct LevelScreens {
  engine::ui::RectTransform* canvas = nullptr;
  engine::ui::RectTransform* background = nullptr;
  engine::GameObject *pause = nullptr, *failed = nullptr, *completed = nullptr, *settings = nullptr,
                     *controls = nullptr;
};
LevelScreens BuildLevelScreens(const std::string& failedName);
// Gives a mode manager the screens, the car templates, `ladder` and a plain promotion pop-up.
void WireSession(LevelSession& manager, const LevelScreens& screens, std::shared_ptr<PlayerCars> cars,
                 std::shared_ptr<SkillData> ladder);

// A ladder whose rank 0 asks for `parking` parking levels (and 1 slalom level), paying 500;
// rank 1 cannot be reached.
std::shared_ptr<SkillData> TestLadder(int parking);

}  // namespace game
