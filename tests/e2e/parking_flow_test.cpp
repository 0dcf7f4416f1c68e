// End-to-end runs of a parking level: from the menu into level 1, driving the car with the
// on-screen pedals, and what the result leaves in the stored progress.
#include "e2e/game_run_fixture.h"

namespace e2e {
namespace {

class ParkingFlow : public GameRun {
 protected:
  // The stored progress of a run that finished no level: nothing unlocked, nothing paid.
  void ExpectNothingWon() {
    auto gd = Record(Data(), "gd");
    ASSERT_TRUE(gd);
    EXPECT_EQ((*gd)["unlockedParking"], 1);
    EXPECT_EQ((*gd)["playerMoney"], 0);
  }
  // The bonus is a random draw: a fixed seed makes every run drive and pay the same.
  void SetUp() override {
    GameRun::SetUp();
    extraArgs = {"--seed", "1"};
  }
};

const std::string kIntoLevelOne = kPastWelcome +
                                  "tap Canvas/DownMenu/Play\nwait 1\ntap Canvas/GameMode/Parking\n"
                                  "expect-active Canvas/Loading\nwait 2\nexpect-scene 1\n"
                                  "expect-active LevelCanvas/ControlCanvas\nwait 1\n";
const std::string kGas = "LevelCanvas/ControlCanvas/Pedals/Gas";
const std::string kBrake = "LevelCanvas/ControlCanvas/Pedals/Brake";

const std::string kLeft = "LevelCanvas/ControlCanvas/Arrow/Left";
const std::string kRight = "LevelCanvas/ControlCanvas/Arrow/Right";

const std::string kParkInTheBay = kParkInLevelOneBay;
// The same drive with a swerve a second in (left, then right, a quarter of a second each): the
// car stops 1.4 m to the right with its right side over the bay's line, both triggers occupied.
const std::string kStopAcrossTheLine = "press " + kGas + "\nwait 1\nhold " + kLeft + " 0.25\nwait 0.6\nhold " +
                                       kRight + " 0.25\nwait 1.9\nrelease " + kGas + "\nhold " + kBrake + " 1.5\n";

TEST_F(ParkingFlow, ParkingInTheBayPaysUnlocksTheNextLevelAndSaves) {
  ASSERT_EQ(RunScript(kIntoLevelOne + kParkInTheBay +
                          "wait 2.5\nexpect-active LevelCanvas/Completed\nexpect-inactive LevelCanvas/GameOver\n"
                          "expect-inactive LevelCanvas/ControlCanvas\n"
                          "tap LevelCanvas/Completed/MainMenu\nwait 2\nexpect-scene 0\n",
                      Data()),
            0)
      << last.output;
  auto gd = Record(Data(), "gd");
  ASSERT_TRUE(gd);
  EXPECT_EQ((*gd)["unlockedParking"], 2);
  // Level 1 pays 100, the bonus is 100 to 299.
  int money = (*gd)["playerMoney"];
  EXPECT_GE(money, 200);
  EXPECT_LE(money, 399);
  EXPECT_TRUE(Record(Data(), "cd"));
}

// A player whose unlock counters already meet the first rank's targets (10 parking, 5 slalom)
// is promoted when the next level is finished. Started straight from the command line with
// --level 1, the level plays the first layout and unlocks nothing (the highest unlocked is 10).
TEST_F(ParkingFlow, FinishingALevelWithARanksTargetsMetPromotesAndPaysTheReward) {
  fs::path data = Data();
  fs::create_directories(data);
  std::ofstream(root / "gd.json") << R"({"ownedCarIndex":0,"playerMoney":500,"skillLevel":0,"unlockedParking":10,)"
                                     R"("unlockedSlalom":5,"unlockedDrift":1,"isRemovedAds":false,"isAirport":false,)"
                                     R"("isCity":false,"isPurchasedAllParts":false})";
  ASSERT_EQ(RunMarvek({"save", "encode", "gd", (root / "gd.json").string(), "--data-dir", data.string()}, {},
                      root / "encode.txt")
                .exitCode,
            0);
  extraArgs.insert(extraArgs.end(), {"--scene", "1", "--level", "1"});
  ASSERT_EQ(RunScript("wait 1\n" + kParkInTheBay + "wait 1\nexpect-active LevelCanvas/Completed\n", data), 0)
      << last.output;
  auto gd = Record(data, "gd");
  ASSERT_TRUE(gd);
  EXPECT_EQ((*gd)["skillLevel"], 1);
  EXPECT_EQ((*gd)["unlockedParking"], 10);
  // 500 before, level 1's 100 and a bonus of 100 to 299, and the first rank's 1,000.
  int money = (*gd)["playerMoney"];
  EXPECT_GE(money, 1700);
  EXPECT_LE(money, 1899);
}

TEST_F(ParkingFlow, StoppingAcrossTheBayLineDoesNotFinishTheLevel) {
  ASSERT_EQ(RunScript(kIntoLevelOne + kStopAcrossTheLine +
                          "wait 2.5\nexpect-inactive LevelCanvas/Completed\nexpect-inactive LevelCanvas/GameOver\n"
                          "expect-active LevelCanvas/ControlCanvas\n",
                      Data()),
            0)
      << last.output;
  ExpectNothingWon();
}

// The gas held when the pause opens is let go: after Continue the car rolls to a stop well short
// of the kerb behind the bay instead of driving on into it with nothing held.
TEST_F(ParkingFlow, APedalHeldWhenThePauseOpensIsLetGo) {
  ASSERT_EQ(RunScript(kIntoLevelOne + "press " + kGas + "\nwait 1.5\nkey escape\nwait 0.5\n"
                          "expect-active LevelCanvas/Pause\ntap LevelCanvas/Pause/Continue\nwait 7\n"
                          "expect-inactive LevelCanvas/GameOver\nexpect-active LevelCanvas/ControlCanvas\n"
                          "release " + kGas + "\n",
                      Data()),
            0)
      << last.output;
  ExpectNothingWon();
}

TEST_F(ParkingFlow, HittingAnObstacleFailsTheLevelAndChangesNothing) {
  ASSERT_EQ(RunScript(kIntoLevelOne + "hold " + kGas + " 6\nwait 1\nexpect-active LevelCanvas/GameOver\n"
                          "expect-inactive LevelCanvas/Completed\ntap LevelCanvas/GameOver/Restart\nwait 2\n"
                          "expect-scene 1\nexpect-active LevelCanvas/ControlCanvas\n",
                      Data()),
            0)
      << last.output;
  ExpectNothingWon();
}

TEST_F(ParkingFlow, TheBackKeyPausesTheLevelAndItsMenuButtonLeavesIt) {
  EXPECT_EQ(RunScript(kIntoLevelOne +
                          "key escape\nwait 0.5\nexpect-active LevelCanvas/Pause\nexpect-inactive LevelCanvas/ControlCanvas\n"
                          "tap LevelCanvas/Pause/Continue\nwait 0.5\nexpect-inactive LevelCanvas/Pause\n"
                          "expect-active LevelCanvas/ControlCanvas\nkey escape\nwait 0.5\n"
                          "tap LevelCanvas/Pause/MainMenu\nwait 2\nexpect-scene 0\n",
                      Data()),
            0)
      << last.output;
}

}  // namespace
}  // namespace e2e
