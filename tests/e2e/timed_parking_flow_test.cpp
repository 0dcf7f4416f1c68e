// End-to-end runs of the timed parking variant: from the menu's timed parking card into level 1,
// parking in each of its two bays with the on-screen pedals and the gear lever, and what the
// result leaves in the stored progress.
#include "e2e/game_run_fixture.h"

namespace e2e {
namespace {

class TimedParkingFlow : public GameRun {};

const std::string kIntoTimedLevelOne = kPastWelcome +
                                       "tap Canvas/DownMenu/Play\nwait 1\ntap Canvas/GameMode/TimedParking\n"
                                       "expect-active Canvas/Loading\nwait 2\nexpect-scene 6\n"
                                       "expect-active LevelCanvas/ControlCanvas\nwait 1\n";
const std::string kPedals = "LevelCanvas/ControlCanvas/Pedals/";
const std::string kLever = "LevelCanvas/ControlCanvas/Pedals/GearLever/Slide/";

// Level 1's bays lie 16 m and then 18 m straight ahead: the gas held so long brings the car into
// the middle of each, the brake stops it; then the lever to P and the ring's two seconds.
std::string ParkIn(float gas) {
  return "hold " + kPedals + "Gas " + std::to_string(gas) + "\nhold " + kPedals + "Brake 1.5\n" +
         "expect-inactive LevelCanvas/ControlCanvas/ParkRing\ntap " + kLever + "P\nwait 1\n" +
         "expect-active LevelCanvas/ControlCanvas/ParkRing\nwait 1.2\n";
}

TEST_F(TimedParkingFlow, ParkingInBothBaysOfLevelOnePaysUnlocksAndSaves) {
  ASSERT_EQ(RunScript(kIntoTimedLevelOne + ParkIn(3.6f) + "expect-inactive LevelCanvas/Completed\n" +
                          "expect-inactive LevelCanvas/ControlCanvas/ParkRing\ntap " + kLever + "D\nwait 0.3\n" +
                          ParkIn(3.8f) +
                          "wait 1.5\nexpect-active LevelCanvas/Completed\nexpect-inactive LevelCanvas/GameOver\n"
                          "expect-inactive LevelCanvas/ControlCanvas\n"
                          "tap LevelCanvas/Completed/MainMenu\nwait 2\nexpect-scene 0\n",
                      Data()),
            0)
      << last.output;
  auto gd = Record(Data(), "gd");
  ASSERT_TRUE(gd);
  EXPECT_EQ((*gd)["unlockedParking"], 2);
  // Level 1's reward of 300 and its bonus of 100: no random draw in this mode.
  EXPECT_EQ((*gd)["playerMoney"], 400);
}

TEST_F(TimedParkingFlow, WaitingOutTheClockShowsTheFailurePanelAndChangesNothing) {
  ASSERT_EQ(RunScript(kIntoTimedLevelOne +
                          "wait 36\nexpect-inactive LevelCanvas/GameOver\nexpect-active LevelCanvas/ControlCanvas\n"
                          "wait 5\nexpect-active LevelCanvas/GameOver\nexpect-inactive LevelCanvas/GoOn\n"
                          "expect-inactive LevelCanvas/Completed\nexpect-inactive LevelCanvas/ControlCanvas\n"
                          "tap LevelCanvas/GameOver/Restart\nwait 2\nexpect-scene 6\n"
                          "expect-active LevelCanvas/ControlCanvas\n",
                      Data()),
            0)
      << last.output;
  auto gd = Record(Data(), "gd");
  ASSERT_TRUE(gd);
  EXPECT_EQ((*gd)["unlockedParking"], 1);
  EXPECT_EQ((*gd)["playerMoney"], 0);
}

}  // namespace
}  // namespace e2e
