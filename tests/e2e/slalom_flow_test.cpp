// End-to-end runs of a slalom level: from the menu into level 1, a straight of wide gates,
// driven with the on-screen pedals and arrows, and what the result leaves in the stored progress.
#include "e2e/game_run_fixture.h"

namespace e2e {
namespace {

class SlalomFlow : public GameRun {
 protected:
  // The bonus is a random draw: a fixed seed makes every run pay the same.
  void SetUp() override {
    GameRun::SetUp();
    extraArgs = {"--seed", "1"};
  }
};

const std::string kIntoLevelOne = kPastWelcome +
                                  "tap Canvas/DownMenu/Play\nwait 1\ntap Canvas/GameMode/Slalom\n"
                                  "expect-active Canvas/Loading\nwait 2\nexpect-scene 2\n"
                                  "expect-active LevelCanvas/ControlCanvas/Speed/Clock\n";
const std::string kGas = "LevelCanvas/ControlCanvas/Pedals/Gas";
const std::string kLeft = "LevelCanvas/ControlCanvas/Arrow/Left";
const std::string kRight = "LevelCanvas/ControlCanvas/Arrow/Right";
const std::string kGates = "slalom_01/Gates/";

TEST_F(SlalomFlow, DrivingThroughEveryGatePaysUnlocksTheNextLevelAndSaves) {
  // Only the next gate shows; a small swerve on the way stays well inside the 9 m gates.
  const std::string drive = "expect-active " + kGates + "Gate1\nexpect-inactive " + kGates + "Gate2\n" +
                            "press " + kGas + "\nwait 2\nhold " + kLeft + " 0.2\nwait 0.4\nhold " + kRight +
                            " 0.2\nwait 2\nexpect-inactive " + kGates + "Gate1\nexpect-active " + kGates +
                            "Gate2\nexpect-inactive " + kGates + "Gate3\nexpect-active LevelCanvas/ControlCanvas\n" +
                            "wait 6\nrelease " + kGas + "\n";
  ASSERT_EQ(RunScript(kIntoLevelOne + drive +
                          "wait 1.5\nexpect-active LevelCanvas/Completed\nexpect-inactive LevelCanvas/GameOver\n"
                          "expect-inactive LevelCanvas/ControlCanvas\nexpect-inactive " + kGates + "Gate4\n"
                          "tap LevelCanvas/Completed/MainMenu\nwait 2\nexpect-scene 0\n",
                      Data()),
            0)
      << last.output;
  auto gd = Record(Data(), "gd");
  ASSERT_TRUE(gd);
  EXPECT_EQ((*gd)["unlockedSlalom"], 2);
  EXPECT_EQ((*gd)["unlockedParking"], 1);
  // Level 1 pays 150, the bonus is 100 to 299.
  int money = (*gd)["playerMoney"];
  EXPECT_GE(money, 250);
  EXPECT_LE(money, 449);
}

TEST_F(SlalomFlow, WaitingOutTheClockFailsTheLevelAndChangesNothing) {
  // Level 1 gives a minute; the car never moves.
  ASSERT_EQ(RunScript(kIntoLevelOne +
                          "wait 55\nexpect-active LevelCanvas/ControlCanvas\nexpect-inactive LevelCanvas/GameOver\n"
                          "wait 6\nexpect-active LevelCanvas/GameOver\nexpect-inactive LevelCanvas/Completed\n"
                          "expect-inactive LevelCanvas/ControlCanvas\n"
                          "tap LevelCanvas/GameOver/Restart\nwait 2\nexpect-scene 2\n"
                          "expect-active LevelCanvas/ControlCanvas\nexpect-active " + kGates + "Gate1\n",
                      Data()),
            0)
      << last.output;
  auto gd = Record(Data(), "gd");
  ASSERT_TRUE(gd);
  EXPECT_EQ((*gd)["unlockedSlalom"], 1);
  EXPECT_EQ((*gd)["playerMoney"], 0);
}

// Level 5's first gate stands off to the left between two cones; driving straight on runs into
// the right-hand cone, which fails the level at once, long before the clock runs out.
TEST_F(SlalomFlow, TouchingAConeFailsTheLevelAndChangesNothing) {
  extraArgs.insert(extraArgs.end(), {"--scene", "2", "--level", "5"});
  ASSERT_EQ(RunScript("wait 1\nexpect-active slalom_05/Gates/Gate1\npress " + kGas + "\nwait 4\nrelease " + kGas +
                          "\nwait 0.5\nexpect-active LevelCanvas/GameOver\nexpect-inactive LevelCanvas/Completed\n",
                      Data()),
            0)
      << last.output;
  // Started on its own, the level finds no progress record and writes none on a failure.
  EXPECT_FALSE(Record(Data(), "gd"));
}

}  // namespace
}  // namespace e2e
