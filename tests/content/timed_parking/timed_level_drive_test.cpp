// The first timed levels driven with the real car through the on-screen controls, as a careful
// player's fingers would: gas, brake, the lever to P, the park ring, the lever back to a gear,
// on to the next bay. The drives measure what the clock must allow (content/timed_parking/
// timed_pace.h) and show that a car stopped across a bay's line fills no ring.

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <vector>
#include <string>

#include "content/content_test_world.h"
#include "content/menu/scene_config.h"
#include "content/scenes/save_manager_object.h"
#include "content/timed_parking/timed_layouts.h"
#include "content/timed_parking/timed_pace.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/key.h"
#include "engine/physics/rigidbody.h"
#include "game/data/save_manager.h"
#include "game/levels/bay_triggers.h"
#include "game/levels/game_manager_timed.h"
#include "game/levels/game_ui.h"
#include "game/levels/instantiate_manager.h"

namespace content::timed_parking {
namespace {

constexpr float kBrakeSeconds = 1.5f;

class TimedLevelDrive : public ContentTestWorld {
 protected:
  void Start(int level) {
    EnsureSaveManager();
    game::SaveManager::instance->selectedLevel = level;
    Load(SceneConfig::Configured().timedParking);
    started = engine::Time::time;
  }
  game::GameManager* Manager() { return game::GameManager::instance.get(); }
  void Hold(const std::string& control, float seconds) {
    engine::GameObject* element = Find("LevelCanvas/ControlCanvas/" + control);
    ASSERT_NE(element, nullptr) << control;
    ASSERT_TRUE(Harness().Press(element)) << control;
    Seconds(seconds);
    Harness().Release(element);
  }
  void Lever(const char* letter) { Tap(std::string("LevelCanvas/ControlCanvas/Pedals/GearLever/Slide/") + letter); }
  // In P until the ring fills and the bay counts (at most 4 s), then the lever to `next`.
  void ParkAndGo(const char* next) {
    Lever("P");
    const int bay = Manager()->currentFinishIndex;
    for (int i = 0; i < 120 && Manager()->currentFinishIndex == bay && !Manager()->isGameEnded; ++i) Frames(1);
    EXPECT_TRUE(Manager()->currentFinishIndex > bay || Manager()->isGameEnded) << Where();
    if (next && !Manager()->isGameEnded) Lever(next);
  }
  std::string Where() {
    game::GameManager* m = Manager();
    engine::Rigidbody* body = m->carRigidbody;
    engine::Vector3 p = body->transform()->position();
    float overhang = -1;
    if (engine::Transform* bay = m->CurrentBay()) {
      overhang = bay->gameObject()->GetComponentInChildren<game::BayOutline>()->Overhang(*body);
    }
    char text[200];
    std::snprintf(text, sizeof text, "car at %.2f, %.2f heading %.1f speed %.3f front %d back %d overhang %.2f bay %d",
                  p.x, p.z, body->transform()->eulerAngles().y, glm::length(body->velocity()), m->isFrontColliding,
                  m->isBackColliding, overhang, m->currentFinishIndex);
    return text;
  }
  float Elapsed() const { return engine::Time::time - started; }

  float started = 0.0f;
};

// The clock of the level the spawner placed.
float Clock() {
  return game::InstantiateManager::instance ? game::InstantiateManager::instance->levelTime : 0.0f;
}

// A drive with the scripted fingers: each leg is the gas held a time, then the brake; in each bay
// the lever to P, the ring, the lever to the next leg's gear.
struct Leg {
  float gas;          // seconds the gas pedal is held
  const char* after;  // the lever after the bay: "D", "R", or nothing after the last
};

struct DriveCase {
  const char* name;
  int level;
  std::vector<Leg> legs;
};

void PrintTo(const DriveCase& drive, std::ostream* os) { *os << drive.name; }

class TimedLevelDriveCases : public TimedLevelDrive, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(TimedLevelDriveCases, FinishesWellInsideTheClockAndTheCarefulDriversTime) {
  const DriveCase& drive = GetParam();
  Start(drive.level);
  const float clock = Clock();
  for (const Leg& leg : drive.legs) {
    Hold("Pedals/Gas", leg.gas);
    Hold("Pedals/Brake", kBrakeSeconds);
    ParkAndGo(leg.after);
  }
  ASSERT_TRUE(Manager()->isGameEnded) << Where();
  EXPECT_TRUE(Find("LevelCanvas/Completed")->activeInHierarchy());
  const float took = Elapsed();
  const float careful = CarefulSeconds(TimedLayouts().at(static_cast<std::size_t>(drive.level - 1)));
  RecordProperty("seconds", std::to_string(took));
  RecordProperty("clock", std::to_string(clock));
  RecordProperty("careful", std::to_string(careful));
  std::printf("level %d: scripted %.1f s, careful %.1f s, clock %.0f s: %.1f s to spare\n", drive.level, took,
              careful, clock, clock - took);
  // The careful driver's pace is slower than these practised fingers; the clock leaves both room.
  EXPECT_LT(took, careful);
  EXPECT_GE(clock - careful, MinimumSpare(careful));
}

INSTANTIATE_TEST_SUITE_P(
    FirstLevels, TimedLevelDriveCases,
    ::testing::Values(DriveCase{"TwoAhead", 1, {{3.6f, "D"}, {3.8f, nullptr}}},
                      DriveCase{"ForwardThenBack", 2, {{5.15f, "R"}, {3.55f, nullptr}}}),
    [](const ::testing::TestParamInfo<DriveCase>& info) { return std::string(info.param.name); });

TEST_F(TimedLevelDrive, TheLeverTakesTapsOnItsLettersAndTheRKeySwitchesDAndR) {
  Start(1);
  game::GameUI* ui = game::GameUI::instance;
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->Gear(), game::GameUI::kDrive);
  const struct {
    const char* letter;
    int gear;
  } taps[] = {{"N", game::GameUI::kNeutral}, {"P", game::GameUI::kPark}, {"R", game::GameUI::kReverse},
              {"D", game::GameUI::kDrive}};
  for (const auto& tap : taps) {
    Lever(tap.letter);
    EXPECT_EQ(ui->Gear(), tap.gear) << tap.letter;
  }
  Harness().PressKey(engine::Key::R);
  EXPECT_EQ(ui->Gear(), game::GameUI::kReverse);
  Harness().PressKey(engine::Key::R);
  EXPECT_EQ(ui->Gear(), game::GameUI::kDrive);
  // The gas pedal drives the way the lever says.
  Lever("R");
  const float z = Manager()->carRigidbody->position().z;
  Hold("Pedals/Gas", 1.0f);
  EXPECT_LT(Manager()->carRigidbody->position().z, z - 0.2f);
}

TEST_F(TimedLevelDrive, StoppedShortOfTheBayLinesFillsNoRing) {
  Start(1);
  Hold("Pedals/Gas", 3.45f);  // a metre and a half short: over the back trigger and the line
  Hold("Pedals/Brake", kBrakeSeconds);
  Lever("P");
  Seconds(3.0f);
  EXPECT_EQ(Manager()->currentFinishIndex, 0) << Where();
  EXPECT_FALSE(Find("LevelCanvas/ControlCanvas/ParkRing")->activeSelf()) << Where();
}

}  // namespace
}  // namespace content::timed_parking
