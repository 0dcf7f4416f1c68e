// End-to-end runs of the game binary, headless, driven by input scripts: what a player does in
// the menu and what ends up on disk.
#include "e2e/game_run_fixture.h"
#include "engine/platform/png.h"

namespace e2e {
namespace {

class MenuFlow : public GameRun {};

TEST_F(MenuFlow, FirstStartFollowsTheSystemLanguage) {
  ASSERT_EQ(RunFrames(20, Data("tr"), "tr_TR.UTF-8"), 0) << last.output;
  EXPECT_EQ(Preferences(Data("tr"))["int"]["language"], 1);
  EXPECT_EQ(Preferences(Data("tr"))["int"]["defaultLanguage"], 1);
  ASSERT_EQ(RunFrames(20, Data("en"), "en_US.UTF-8"), 0) << last.output;
  EXPECT_EQ(Preferences(Data("en"))["int"]["language"], 0);
}

// The first frame is drawn before the menu exists: it shows the loading backdrop (the blue sky
// over the city, the showroom car), not a black screen.
TEST_F(MenuFlow, TheFirstFrameShowsTheLoadingBackdrop) {
  const fs::path shot = root / "first-frame.png";
  last = RunMarvek({"--headless", "--data-dir", Data().string(), "--frames", "1", "--screenshot", shot.string()},
                   Locale("en_US.UTF-8"), root / "log-first-frame.txt");
  ASSERT_EQ(last.exitCode, 0) << last.output;
  auto image = engine::LoadPng(shot);
  ASSERT_TRUE(image);
  int lit = 0, blue = 0;
  for (int y = 0; y < image->Height(); y += 16) {
    for (int x = 0; x < image->Width(); x += 16) {
      const engine::Rgba8 p = image->At(x, y);
      lit += p.r + p.g + p.b > 60;
      blue += p.b > p.r + 40;
    }
  }
  const int samples = (image->Height() / 16 + 1) * (image->Width() / 16 + 1);
  EXPECT_GT(lit, samples / 2);
  EXPECT_GT(blue, samples / 3);
}

TEST_F(MenuFlow, LanguageChoiceSurvivesARestart) {
  ASSERT_EQ(RunScript(kPastWelcome + "tap Canvas/DownMenu/Settings\nwait 1\ntap Canvas/Settings/Language\nwait 0.5\n",
                      Data()),
            0)
      << last.output;
  EXPECT_EQ(Preferences(Data())["int"]["language"], 1);
  // A restart on an English system keeps the Turkish the player chose.
  ASSERT_EQ(RunFrames(30, Data(), "en_US.UTF-8"), 0) << last.output;
  EXPECT_EQ(Preferences(Data())["int"]["language"], 1);
}

TEST_F(MenuFlow, BackKeyOpensTheQuitConfirmationOnlyFromTheMainMenu) {
  EXPECT_EQ(RunScript(kPastWelcome +
                          "expect-inactive Canvas/QuitPopUp\nkey escape\nwait 1\nexpect-active Canvas/QuitPopUp\n"
                          "tap Canvas/QuitPopUp/No\nwait 1\nexpect-inactive Canvas/QuitPopUp\n",
                      Data("main")),
            0)
      << last.output;
  EXPECT_EQ(RunScript(kPastWelcome +
                          "tap Canvas/DownMenu/Play\nwait 1\nexpect-active Canvas/GameMode\n"
                          "key escape\nwait 1\nexpect-inactive Canvas/QuitPopUp\n",
                      Data("modes")),
            0)
      << last.output;
}

TEST_F(MenuFlow, TheFirstCarMarketShowsOnceAndHoldsOffTheBackKey) {
  ASSERT_EQ(RunScript("wait 1\nexpect-active Canvas/FirstCar\nkey escape\nwait 1\nexpect-inactive Canvas/QuitPopUp\n"
                      "expect-active Canvas/FirstCar\ntap Canvas/FirstCar/List/Card0/Examine\nwait 0.5\n"
                      "tap Canvas/FirstCar/Details/Buy\nwait 4.5\n"
                      "key escape\nwait 1\nexpect-active Canvas/QuitPopUp\n",
                      Data()),
            0)
      << last.output;
  // The second start goes straight to the menu: no marketplace, no backdrop.
  ASSERT_EQ(RunScript("wait 1\nexpect-inactive Canvas/BlueBackground\nkey escape\nwait 1\n"
                      "expect-active Canvas/QuitPopUp\n",
                      Data()),
            0)
      << last.output;
  EXPECT_EQ(Preferences(Data())["int"]["firstCar"], 1);
}

TEST_F(MenuFlow, BackSoonAfterNoShowsTheQuitConfirmationOverItsBackdrop) {
  for (const char* gap : {"0.1", "0.3"}) {
    SCOPED_TRACE(gap);
    EXPECT_EQ(RunScript(kPastWelcome + "key escape\nwait 1\ntap Canvas/QuitPopUp/No\nwait " + gap +
                            "\nkey escape\nwait 1\nexpect-active Canvas/QuitPopUp\nexpect-active Canvas/BlueBackground\n",
                        Data(gap)),
              0)
        << last.output;
  }
}

// A finished level is played again from the mode's level grid: it pays again and unlocks
// nothing more.
TEST_F(MenuFlow, AFinishedLevelIsPlayedAgainFromTheLevelGrid) {
  extraArgs = {"--seed", "1"};
  // Level 1 is a wide bay straight ahead: the shared drive parks in it.
  const std::string park =
      "expect-scene 1\nwait 1\n" + kParkInLevelOneBay + "wait 2.5\nexpect-active LevelCanvas/Completed\n"
      "tap LevelCanvas/Completed/MainMenu\nwait 2\nexpect-scene 0\n";
  ASSERT_EQ(RunScript(kPastWelcome + "tap Canvas/DownMenu/Play\nwait 1\ntap Canvas/GameMode/Parking\nwait 2\n" + park,
                      Data()),
            0)
      << last.output;
  const int firstPay = Money(Data());
  ASSERT_EQ((*Record(Data(), "gd"))["unlockedParking"], 2);

  ASSERT_EQ(RunScript("wait 1\ntap Canvas/DownMenu/Play\nwait 1\ntap Canvas/GameMode/Parking/Levels\nwait 1\n"
                      "expect-active Canvas/LevelGrid\nexpect-active Canvas/LevelGrid/Grid/Level1/Tick\n"
                      "expect-active Canvas/LevelGrid/Grid/Level3/Lock\n"
                      "tap Canvas/LevelGrid/Grid/Level3\nwait 1\nexpect-scene 0\n"  // locked: nothing
                      "tap Canvas/LevelGrid/Grid/Level1\nwait 2\n" + park,
                      Data()),
            0)
      << last.output;
  EXPECT_EQ((*Record(Data(), "gd"))["unlockedParking"], 2);
  EXPECT_GT(Money(Data()), firstPay + 100);  // level 1 pays 100 and a bonus again
}

TEST_F(MenuFlow, ASocialChannelPaysOnceAndSecondsAfterTheFirstPress) {
  const std::string rewards = "tap Canvas/DownMenu/Rewards\nwait 1\ntap Canvas/GooglePlay/Facebook\n";
  ASSERT_EQ(RunScript(kPastWelcome + rewards + "wait 1.3\n", Data("early")), 0) << last.output;
  EXPECT_EQ(Money(Data("early")), 3000);  // quit before the reward came: paid on the way out
  // A later start: the welcome window has been seen.
  ASSERT_EQ(RunScript("wait 1\n" + rewards + "wait 2\n", Data("early")), 0) << last.output;
  EXPECT_EQ(Money(Data("early")), 3000);

  ASSERT_EQ(RunScript(kPastWelcome + rewards + "wait 1.7\n", Data()), 0) << last.output;
  EXPECT_EQ(Money(Data()), 3000);
  // A later start: the welcome window has been seen.
  ASSERT_EQ(RunScript("wait 1\n" + rewards + "wait 2\n", Data()), 0) << last.output;
  EXPECT_EQ(Money(Data()), 3000);  // the channel paid already
}

TEST_F(MenuFlow, AMistakeInAScriptStopsTheRunWithItsLine) {
  EXPECT_NE(RunScript("wait 1\ntap Canvas/Nowhere\n", Data()), 0);
  EXPECT_NE(last.output.find("script line 2 (tap): no object at 'Canvas/Nowhere'"), std::string::npos) << last.output;
  EXPECT_EQ(RunScript("wait 1\nfly\n", Data()), 2);
  EXPECT_NE(last.output.find("line 2: unknown command 'fly'"), std::string::npos) << last.output;
}

}  // namespace
}  // namespace e2e
