// Level 1 of the parking scene driven through its on-screen controls, as a player's fingers
// would: a car that stops with part of it over the bay's side line does not finish the level, a
// car that stops within the lines does, and the bay turns green once the car is inside.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "content/content_test_world.h"
#include "content/parking/target_bay.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "game/levels/bay_triggers.h"
#include "game/levels/game_manager_parking.h"

namespace content::parking {
namespace {

class ParkingLevelDrive : public ContentTestWorld {
 protected:
  void SetUp() override {
    ContentTestWorld::SetUp();
    Load(1);
    Seconds(1.0f);
  }
  void Hold(const std::string& control, float seconds) {
    engine::GameObject* element = Find("LevelCanvas/ControlCanvas/" + control);
    ASSERT_NE(element, nullptr) << control;
    ASSERT_TRUE(Harness().Press(element)) << control;
    Seconds(seconds);
    Harness().Release(element);
  }
  game::GameManagerParking* Manager() { return game::GameManagerParking::instance.get(); }
  bool Completed() { return Find("LevelCanvas/Completed")->activeInHierarchy(); }
  std::string Where() {
    engine::Rigidbody* body = Manager()->carRigidbody;
    engine::Vector3 p = body->transform()->position();
    return "car at " + std::to_string(p.x) + ", " + std::to_string(p.z) + " heading " +
           std::to_string(body->transform()->eulerAngles().y);
  }
};

// One drive into level 1's bay, straight ahead 20 m from the start: the gas held `gas` seconds,
// with a swerve (one arrow, then the other, each for `swerve` seconds) a second in, then the brake.
struct DriveCase {
  const char* name;
  float gas;
  const char* firstArrow;
  const char* secondArrow;
  float swerve;
  bool parks;
  const char* hint;  // what the hint under the speedometer says then
};

void PrintTo(const DriveCase& drive, std::ostream* os) { *os << drive.name; }

class ParkingLevelDriveCases : public ParkingLevelDrive, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(ParkingLevelDriveCases, FinishesOnlyWithTheCarWithinTheLines) {
  const DriveCase& drive = GetParam();
  engine::GameObject* gas = Find("LevelCanvas/ControlCanvas/Pedals/Gas");
  ASSERT_TRUE(Harness().Press(gas));
  Seconds(1.0f);
  Hold(drive.firstArrow, drive.swerve);
  Seconds(0.6f);
  Hold(drive.secondArrow, drive.swerve);
  Seconds(drive.gas - 1.6f - 2 * drive.swerve);
  Harness().Release(gas);
  Hold("Pedals/Brake", 1.5f);
  Seconds(1.0f);

  game::GameManagerParking* manager = Manager();
  ASSERT_LT(glm::length(manager->carRigidbody->velocity()), game::GameManagerParking::kParkedSpeed) << Where();
  // Stopped across a line, the car is still over both triggers: only the lines tell it apart.
  EXPECT_TRUE(manager->isFrontColliding && manager->isBackColliding) << Where();
  EXPECT_EQ(Completed(), drive.parks) << Where();
  RecordProperty("stopped", Where());
  EXPECT_EQ(manager->layout->GetComponentInChildren<BayGlow>()->carInside, drive.parks) << Where();
  // The hint under the speedometer says so too, or how far the car still reaches out.
  const std::string hint =
      Find("LevelCanvas/ControlCanvas/Speed/BayHint/Text")->GetComponent<engine::ui::Text>()->text;
  EXPECT_EQ(hint, drive.hint) << Where();
}

INSTANTIATE_TEST_SUITE_P(LevelOne, ParkingLevelDriveCases,
                         ::testing::Values(DriveCase{"StraightIn", 3.9f, "Arrow/Left", "Arrow/Right", 0.0f, true, "In the bay: stop"},
                                           DriveCase{"NudgedLeftAndBack", 4.0f, "Arrow/Right", "Arrow/Left", 0.1f, true, "In the bay: stop"},
                                           DriveCase{"AcrossTheRightLine", 4.0f, "Arrow/Left", "Arrow/Right", 0.25f, false, "0.9 m to the bay"},
                                           DriveCase{"AcrossTheLeftLine", 4.0f, "Arrow/Right", "Arrow/Left", 0.25f, false, "0.9 m to the bay"}),
                         [](const ::testing::TestParamInfo<DriveCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content::parking
