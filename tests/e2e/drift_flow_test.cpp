// End-to-end runs of a drift level from the menu into level 1: the scripted drift driver at the
// wheel (gas, steering and handbrake as a player works them) reaches the target and the success
// panel pays and unlocks level 2; handbrake turns on the arrows earn points too but miss the
// target, and the try-again panel changes nothing that is stored.
#include <regex>

#include "e2e/game_run_fixture.h"

namespace e2e {
namespace {

class DriftFlow : public GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    extraArgs = {"--seed", "1", "--verbose"};
  }
  // The level's score and target from the line the level logs when its time is up.
  std::pair<int, int> ScoreAndTarget() const {
    std::smatch m;
    static const std::regex line("time is up: drift score (\\d+) of (\\d+)");
    if (!std::regex_search(last.output, m, line)) return {-1, -1};
    return {std::stoi(m[1]), std::stoi(m[2])};
  }
};

const std::string kIntoLevelOne = kPastWelcome +
                                  "tap Canvas/DownMenu/Play\nwait 1\ntap Canvas/GameMode/Drift\n"
                                  "expect-active Canvas/Loading\nwait 2\nexpect-scene 3\n"
                                  "expect-active LevelCanvas/ControlCanvas/Speed/DriftScore\n"
                                  "expect-inactive LevelCanvas/ControlCanvas/DriftScoreEffect\n";
const std::string kGas = "LevelCanvas/ControlCanvas/Pedals/Gas";
const std::string kHandbrake = "LevelCanvas/ControlCanvas/Pedals/Handbrake";
const std::string kLeft = "LevelCanvas/ControlCanvas/Arrow/Left";

TEST_F(DriftFlow, ASteadyDriftReachesTheTargetPaysUnlocksTheNextLevelAndSaves) {
  // Level 1 gives a minute; the drift display pops up while the car slides.
  ASSERT_EQ(RunScript(kIntoLevelOne +
                          "drift\nwait 20\nexpect-active LevelCanvas/ControlCanvas/DriftScoreEffect\n"
                          "wait 42\nexpect-active LevelCanvas/Completed\nexpect-inactive LevelCanvas/GameOver\n"
                          "expect-inactive LevelCanvas/ControlCanvas\n"
                          "tap LevelCanvas/Completed/MainMenu\nwait 2\nexpect-scene 0\n",
                      Data()),
            0)
      << last.output;
  const auto [score, target] = ScoreAndTarget();
  EXPECT_GE(score, target);
  EXPECT_GT(target, 0);
  auto gd = Record(Data(), "gd");
  ASSERT_TRUE(gd);
  EXPECT_EQ((*gd)["unlockedDrift"], 2);
  EXPECT_EQ((*gd)["unlockedParking"], 1);
  // Level 1's bonus is 200, the score pays a tenth of itself up to 5000 and a twentieth above,
  // and each multiplier step of the best drift 120 more (ten at most).
  const int scoreMoney = score > 5000 ? score / 20 : score / 10;
  const int money = (*gd)["playerMoney"];
  EXPECT_GE(money, 200 + scoreMoney);
  EXPECT_LE(money, 200 + scoreMoney + 10 * 120);
}

TEST_F(DriftFlow, HandbrakeTurnsEarnPointsButMissTheTargetAndChangeNothing) {
  const std::string turns = "press " + kGas + "\nwait 4\npress " + kLeft + "\nhold " + kHandbrake +
                            " 0.6\nwait 2.5\nrelease " + kLeft + "\nhold " + kHandbrake + " 0.3\nwait 2\nrelease " +
                            kGas + "\n";
  ASSERT_EQ(RunScript(kIntoLevelOne + turns +
                          "wait 40\nexpect-active LevelCanvas/ControlCanvas\nexpect-inactive LevelCanvas/GameOver\n"
                          "wait 14\nexpect-active LevelCanvas/GameOver\nexpect-inactive LevelCanvas/Completed\n"
                          "tap LevelCanvas/GameOver/Restart\nwait 2\nexpect-scene 3\n"
                          "expect-active LevelCanvas/ControlCanvas\n",
                      Data()),
            0)
      << last.output;
  const auto [score, target] = ScoreAndTarget();
  EXPECT_GT(score, 0);
  EXPECT_LT(score, target);
  auto gd = Record(Data(), "gd");
  ASSERT_TRUE(gd);
  EXPECT_EQ((*gd)["unlockedDrift"], 1);
  EXPECT_EQ((*gd)["playerMoney"], 0);
}

}  // namespace
}  // namespace e2e
