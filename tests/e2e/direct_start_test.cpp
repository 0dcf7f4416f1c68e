// End-to-end runs that start a level straight from the command line, as the README shows: the
// level it plays, and the game pausing while the player is away.
#include "e2e/game_run_fixture.h"

namespace e2e {
namespace {

class DirectStart : public GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    extraArgs = {"--seed", "1", "--scene", "1"};
  }
};

// Level 1 is a wide bay straight ahead (see the parking flow).
const std::string kParkLevelOne = "wait 1\n" + kParkInLevelOneBay + "wait 2.5\n";

// A first start has level 1 unlocked: the direct start plays it as the menu would, so finishing
// it unlocks level 2.
TEST_F(DirectStart, AFirstStartPlaysLevelOneAndFinishingItUnlocksTheNext) {
  ASSERT_EQ(RunScript(kParkLevelOne + "expect-active LevelCanvas/Completed\n", Data()), 0) << last.output;
  auto gd = Record(Data(), "gd");
  ASSERT_TRUE(gd);
  EXPECT_EQ((*gd)["unlockedParking"], 2);
}

// Minimising the window, losing its focus or the system's background notice pause the level
// (the script's `background` stands for them); coming back leaves the pause panel up until the
// player chooses Continue.
TEST_F(DirectStart, GoingToTheBackgroundPausesTheLevelUntilThePlayerContinues) {
  const fs::path shot = root / "paused.png";
  ASSERT_EQ(RunScript("wait 1\nexpect-inactive LevelCanvas/Pause\nbackground\nwait 0.5\n"
                      "expect-active LevelCanvas/Pause\nexpect-inactive LevelCanvas/ControlCanvas\n"
                      "screenshot " + shot.string() + "\n"
                      "foreground\nwait 0.5\nexpect-active LevelCanvas/Pause\n"
                      "tap LevelCanvas/Pause/Continue\nwait 0.5\nexpect-inactive LevelCanvas/Pause\n"
                      "expect-active LevelCanvas/ControlCanvas\n",
                      Data()),
            0)
      << last.output;
  EXPECT_TRUE(fs::exists(shot));
}

}  // namespace
}  // namespace e2e
