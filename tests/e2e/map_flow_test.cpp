// End-to-end runs of the airport map: from the menu onto the map, a drive along the service road
// through the pickup ahead of the start, and what leaving the map by each route leaves in the
// stored progress.
#include "e2e/game_run_fixture.h"

namespace e2e {
namespace {

class MapFlow : public GameRun {
 protected:
  // The pickups are drawn at random: seed 5 puts one on the service road ahead of the start.
  void SetUp() override {
    GameRun::SetUp();
    extraArgs = {"--seed", "5"};
  }
};

const std::string kIntoAirport = kPastWelcome +
                                 "tap Canvas/DownMenu/Play\nwait 1\ntap Canvas/GameMode/Airport\n"
                                 "expect-active Canvas/Loading\nwait 2\nexpect-scene 4\n"
                                 "expect-active LevelCanvas/ControlCanvas\n"
                                 "expect-inactive LevelCanvas/ControlCanvas/MoneyAnim\n";
const std::string kGas = "LevelCanvas/ControlCanvas/Pedals/Gas";
const std::string kBrake = "LevelCanvas/ControlCanvas/Pedals/Brake";
// Straight down the service road with the gas held: the pickup 150 m ahead (the first one
// placed, so the root "Money" a script finds) is reached after about 11 s and hides, its floating
// text showing for a second; then the car stops.
const std::string kCollectOnTheRoad = "expect-active Money\npress " + kGas + "\nwait 11.6\n" +
                                      "expect-active LevelCanvas/ControlCanvas/MoneyAnim\nwait 2\n" +
                                      "release " + kGas + "\nhold " + kBrake + " 4\n" +
                                      "expect-inactive Money\nexpect-inactive LevelCanvas/ControlCanvas/MoneyAnim\n";
const std::string kPause = "tap LevelCanvas/ControlCanvas/Corner/Pause\nwait 0.5\nexpect-active LevelCanvas/Pause\n";
const std::string kToTheMenu = kPause + "tap LevelCanvas/Pause/MainMenu\nwait 2\nexpect-scene 0\n";

TEST_F(MapFlow, APickupReachedIsPaidWhenTheMainMenuIsChosen) {
  ASSERT_EQ(RunScript(kIntoAirport + kCollectOnTheRoad + kToTheMenu, Data()), 0) << last.output;
  EXPECT_EQ(Money(Data()), 1000);
}

TEST_F(MapFlow, ARestartAfterCollectingPaysOnce) {
  ASSERT_EQ(RunScript(kIntoAirport + kCollectOnTheRoad + kPause + "tap LevelCanvas/Pause/Restart\nwait 2\n" +
                          "expect-scene 4\nexpect-active LevelCanvas/ControlCanvas\nwait 3\n" + kToTheMenu,
                      Data()),
            0)
      << last.output;
  EXPECT_EQ(Money(Data()), 1000);
}

TEST_F(MapFlow, QuittingTheGameOnTheMapKeepsWhatWasCollected) {
  ASSERT_EQ(RunScript(kIntoAirport + kCollectOnTheRoad + "quit\n", Data()), 0) << last.output;
  EXPECT_EQ(Money(Data()), 1000);
}

// The map has no end: a long wait shows no panel; the back key pauses, the settings open from
// the pause panel and lead back to it, sending the game to the background pauses it, and leaving
// without a pickup pays nothing.
TEST_F(MapFlow, NothingEndsTheVisitAndLeavingEmptyHandedPaysNothing) {
  ASSERT_EQ(RunScript(kIntoAirport + "wait 40\nexpect-active LevelCanvas/ControlCanvas\n"
                          "expect-inactive LevelCanvas/GameOver\nexpect-inactive LevelCanvas/Completed\n"
                          "key escape\nwait 0.5\nexpect-active LevelCanvas/Pause\n"
                          "tap LevelCanvas/Pause/Settings\nwait 0.5\nexpect-active LevelCanvas/Settings\n"
                          "tap LevelCanvas/Settings/Back\nwait 0.5\nexpect-active LevelCanvas/Pause\n"
                          "tap LevelCanvas/Pause/Continue\nwait 0.5\nexpect-active LevelCanvas/ControlCanvas\n"
                          "background\nwait 0.5\nforeground\nexpect-active LevelCanvas/Pause\n"
                          "tap LevelCanvas/Pause/Continue\nwait 0.5\nexpect-active LevelCanvas/ControlCanvas\n" +
                          kToTheMenu,
                      Data()),
            0)
      << last.output;
  EXPECT_EQ(Money(Data()), 0);
}

}  // namespace
}  // namespace e2e
