/*
 * Plays timed parking levels frame by frame and checks GameManager against the clock, the parking
 * ring, the panels and the save. A test first writes a save with NewSave(selected, unlocked), then
 * calls StartLevel, which runs the first frame, and only then moves the car or changes the gear.
 * Parking progress flows from the bay's two triggers, the gear and the car's motion into the ring,
 * then into currentFinishIndex, and after the last bay into the payment and the unlock counter.
 * Failures come from the clock or a crash and end in a panel or the continue prompt.
 */
#include "game/levels/game_manager_timed.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/audio/audio_service.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "game/data/save_fixture.h"
#include "game/data/save_manager.h"
#include "game/data/settings_keys.h"
#include "game/levels/timed_parking_test_world.h"

namespace game {
namespace {

using engine::Vector3;

class GameManagerTimedTest : public TimedParkingTest {};

TEST_F(GameManagerTimedTest, FirstFrameTakesTheCarTheClockAndTheFirstBay) {
  NewSave(2, 1);
  GameManager* m = StartLevel();
  ASSERT_NE(m->carRigidbody, nullptr);
  EXPECT_EQ(m->carRigidbody->gameObject()->name, "PlayerCar");
  EXPECT_FALSE(m->isVideoAdReady);
  EXPECT_TRUE(m->updateControl);
  EXPECT_EQ(m->currentFinishIndex, 0);
  // StartLevel has already run one frame, so the clock is one frame short of the full time.
  EXPECT_NEAR(m->time, kLevelTime - kFrame, 1e-4f);
  EXPECT_EQ(timeText->text, "40");
  // The marker stands on the first bay, and the spawner took entry 2's numbers.
  EXPECT_EQ(finish->transform()->position(), Vector3(0, 0, kBayZ[0]));
  // The numbers grow with the entry: entry 2 gives 502 and 200 here, and entry 3 gives 503 and 300
  // in the payment test below.
  EXPECT_EQ(InstantiateManager::instance->levelReward, 502);
  EXPECT_EQ(InstantiateManager::instance->levelBonus, 200);
  EXPECT_EQ(ui->finishRenderer.get(), finishFace);
}

// The stored sound setting ("sfx"; -1: never stored) and the master volume it gives.
class TimedSoundSetting : public TimedParkingTest, public ::testing::WithParamInterface<std::array<float, 2>> {};

// Full volume comes from a stored 1 or from no stored value at all; both 0 and 2 mute.
TEST_P(TimedSoundSetting, SetsTheMasterVolumeOnTheFirstFrame) {
  const auto [sfx, volume] = GetParam();
  if (sfx >= 0) engine::Preferences::SetInt(SettingsKeys::kSfx, static_cast<int>(sfx));
  // Half volume matches none of the expected results, so a manager that leaves the volume alone
  // fails every case.
  engine::AudioService::Instance().SetGlobalVolume(0.5f);
  NewSave(1, 1);
  StartLevel();
  EXPECT_EQ(engine::AudioService::Instance().GlobalVolume(), volume);
  // The audio service outlives the test, so full volume is put back for whatever runs next. A
  // failed EXPECT above does not skip this line.
  engine::AudioService::Instance().SetGlobalVolume(1.0f);
}

INSTANTIATE_TEST_SUITE_P(Stored, TimedSoundSetting,
                         ::testing::Values(std::array<float, 2>{-1, 1}, std::array<float, 2>{1, 1},
                                           std::array<float, 2>{0, 0}, std::array<float, 2>{2, 0}));

// The arrow asks for park while the car stands correctly in another gear; only park may start the
// ring.
TEST_F(GameManagerTimedTest, StandingInTheBayOutOfParkShowsTheHintAndFillsNothing) {
  NewSave(1, 1);
  GameManager* m = StartLevel();
  PlaceCarAt(kBayZ[0]);
  ASSERT_TRUE(m->isFrontColliding && m->isBackColliding);
  for (int gear : {GameUI::kDrive, GameUI::kReverse, GameUI::kNeutral}) {
    ui->SetGear(gear);
    // Three seconds is longer than the two a ring needs, so a ring filling in the wrong gear would
    // have completed the bay and moved the index.
    Seconds(3.0f);
    EXPECT_TRUE(ui->pArrow->activeSelf()) << gear;
    EXPECT_FALSE(ui->pImgObject->activeSelf()) << gear;
    EXPECT_EQ(m->currentFinishIndex, 0) << gear;
  }
  // The marker has turned green; park hides the arrow and starts the ring.
  EXPECT_EQ(finishFace->material()->color(), engine::Color(0, 1, 0, 1));
  ui->SetGear(GameUI::kPark);
  // Read without running a frame: SetGear itself hides the arrow.
  EXPECT_FALSE(ui->pArrow->activeSelf());
  Seconds(1.0f);
  EXPECT_TRUE(ui->pImgObject->activeSelf());
  // One second of a two-second ring gives 1.0 / 2.0 = 0.5.
  EXPECT_NEAR(ring->fillAmount, 0.5f, 0.02f);
}

TEST_F(GameManagerTimedTest, TheRingFillsInTwoSecondsOfParkedFramesAndHoldsInBetween) {
  NewSave(1, 1);
  GameManager* m = StartLevel();
  ParkIn(0);
  Seconds(1.0f);
  // Kept exactly, because the checks below compare with ==: a single frame of filling, or a
  // restart from zero, would show.
  const float half = ring->fillAmount;
  ASSERT_NEAR(half, 0.5f, 0.03f);

  // Rolling, out of park, or out of a trigger: the ring neither moves nor starts again.
  car()->setVelocity({0, 0, 0.02f});
  // Even 0.02 units per second counts as rolling, so the car must be practically at rest for the
  // ring to advance.
  Frames(10);
  EXPECT_EQ(ring->fillAmount, half);
  ui->SetGear(GameUI::kNeutral);
  PlaceCarAt(kBayZ[0]);
  Frames(10);
  EXPECT_EQ(ring->fillAmount, half);
  PlaceCarAt(kBayZ[0] + 5.0f);
  // Losing one of the two triggers is enough to stop the ring; both have to hold the car.
  EXPECT_FALSE(m->isFrontColliding && m->isBackColliding);
  Frames(10);
  EXPECT_EQ(ring->fillAmount, half);
  EXPECT_TRUE(ui->pImgObject->activeSelf());

  // Across a painted line (both triggers still hold it): nothing either.
  PlaceCarAt(kBayZ[0], 0.6f);
  ui->SetGear(GameUI::kPark);
  Frames(1);
  // Both triggers hold the car and the gear is park, so what stops the ring in the next frames is
  // the car's sideways offset of 0.6.
  ASSERT_TRUE(m->isFrontColliding && m->isBackColliding);
  Frames(10);
  EXPECT_EQ(ring->fillAmount, half);

  // Back in, the rest of the ring: about one more second.
  ParkIn(0);
  const float rest = SecondsUntilBayDone(0);
  // Half the ring was kept, and half of two seconds is one. A ring that started over would need
  // about two.
  EXPECT_NEAR(rest, 1.0f, 0.1f);
  EXPECT_EQ(m->currentFinishIndex, 1);
  EXPECT_FALSE(ui->pImgObject->activeSelf());
  // Completion hides the ring's object but leaves its fill at 1, so the fill alone does not tell
  // whether a bay is in progress.
  EXPECT_EQ(ring->fillAmount, 1.0f);
  EXPECT_EQ(finish->transform()->position(), Vector3(0, 0, kBayZ[1]));
}

// After a bay is done, isParked stays true for about a second and blocks the next ring, even for a
// car that already meets the other conditions.
TEST_F(GameManagerTimedTest, TheNextBayCannotBeCompletedWithinASecond) {
  NewSave(1, 1);
  GameManager* m = StartLevel();
  ParkIn(0);
  SecondsUntilBayDone(0);
  ASSERT_EQ(m->currentFinishIndex, 1);
  EXPECT_TRUE(m->isParked);
  // Straight into the next bay, in park, at rest: the ring waits out the block, then fills.
  ParkIn(1);
  EXPECT_TRUE(m->isFrontColliding && m->isBackColliding);
  Seconds(0.9f);
  EXPECT_TRUE(m->isParked);
  EXPECT_FALSE(ui->pImgObject->activeSelf());
  // One second of block plus two of filling makes three. The 1.0 accounts for the time already
  // spent in the bay, 0.9 seconds of it just above, and the tolerances absorb the difference.
  const float took = 1.0f + SecondsUntilBayDone(1);
  EXPECT_GE(took, 3.0f - 0.1f);
  EXPECT_LE(took, 3.0f + 0.15f);
  EXPECT_EQ(m->currentFinishIndex, 2);
}

// Only the current bay's triggers feed the manager's two flags, so stopping in a later bay or
// staying in a finished one gives no progress.
TEST_F(GameManagerTimedTest, TheCompletedBayAndBaysDrivenThroughCountForNothing) {
  NewSave(1, 1);
  GameManager* m = StartLevel();
  // On the way to bay 0 the car stops in bay 1: its triggers are not the current bay's.
  ParkIn(1);
  EXPECT_FALSE(m->isFrontColliding || m->isBackColliding);
  Seconds(3.0f);
  EXPECT_EQ(m->currentFinishIndex, 0);
  // Bay 0 done, the car stays in it: bay 1's flags are what its own triggers see (nothing).
  ParkIn(0);
  SecondsUntilBayDone(0);
  ASSERT_EQ(m->currentFinishIndex, 1);
  EXPECT_FALSE(m->isFrontColliding || m->isBackColliding);
  // Five seconds outlasts the one-second block and a two-second ring together, so progress counted
  // from the old bay would have moved the index.
  Seconds(5.0f);
  EXPECT_EQ(m->currentFinishIndex, 1);
}

// Finishing level 3 with counter 3 pays reward and bonus on top of the 1000 already owned and
// raises the counter to 4.
TEST_F(GameManagerTimedTest, TheLastBayFinishesPaysAndSaves) {
  SaveManager* save = NewSave(3, 3);
  save->PlayerMoney(1000);
  GameManager* m = StartLevel();
  LogCapture log;
  // The bays have to be done in index order, since only the current one counts.
  for (int bay = 0; bay < 3; ++bay) {
    ParkIn(bay);
    SecondsUntilBayDone(bay, 4.0f);
  }
  EXPECT_TRUE(m->isGameEnded);
  EXPECT_FALSE(m->updateControl);
  EXPECT_TRUE(screens.completed->activeSelf());
  EXPECT_FALSE(screens.controls->activeSelf());
  EXPECT_FALSE(screens.failed->activeSelf());
  EXPECT_EQ(save->PlayerMoney(), 1000 + 503 + 300);
  EXPECT_EQ(save->UnlockedParking(), 4);
  EXPECT_TRUE(log.Mentions("go to next"));
  EXPECT_TRUE(log.Mentions("finished game"));
  Seconds(2.0f);
  EXPECT_EQ(money->text, "503");
  EXPECT_EQ(bonus->text, "300");
  // The total is this level's 503 + 300 and leaves out the money owned before.
  EXPECT_EQ(total->text, "803");
  // The record on disk holds it.
  SaveManager::instance = nullptr;
  // With the instance cleared, the new component takes its values from the stored record. 1000 +
  // 803 = 1803 therefore shows that the payment was written and not only held in memory.
  auto* reloaded = engine::GameObject::Create("reloaded")->AddComponent<SaveManager>();
  EXPECT_EQ(reloaded->PlayerMoney(), 1803);
  EXPECT_EQ(reloaded->UnlockedParking(), 4);
}

// The parameters are the level selected, the counter before and the counter after finishing.
class TimedUnlockRule : public TimedParkingTest, public ::testing::WithParamInterface<std::array<int, 3>> {};

TEST_P(TimedUnlockRule, FinishingRaisesTheParkingCounterByTheRule) {
  const auto [selected, unlocked, expected] = GetParam();
  levelCount = 4;  // level 50 plays entry 50 mod 4
  SaveManager* save = NewSave(selected, unlocked);
  GameManager* m = StartLevel();
  for (int bay = 0; bay < 3; ++bay) {
    ParkIn(bay);
    SecondsUntilBayDone(bay, 4.0f);
  }
  ASSERT_TRUE(m->isGameEnded);
  EXPECT_EQ(save->UnlockedParking(), expected);
}

// Level 50 sets the counter to 51 whether it stood at 12, 50 or 80. Otherwise it goes up by one
// only when the level played equals the counter: 7 with 7 gives 8, while 6 or 9 with 7 leaves 7. A
// selected 0 is played as level 1, so counter 1 becomes 2.
INSTANTIATE_TEST_SUITE_P(Levels, TimedUnlockRule,
                         ::testing::Values(std::array<int, 3>{50, 12, 51}, std::array<int, 3>{50, 80, 51},
                                           std::array<int, 3>{50, 50, 51}, std::array<int, 3>{7, 7, 8},
                                           std::array<int, 3>{6, 7, 7}, std::array<int, 3>{9, 7, 7},
                                           std::array<int, 3>{0, 1, 2}));

// The correction is written back to the save, so later readers of selectedLevel see 1 and not 0.
TEST_F(GameManagerTimedTest, ALevelNumberNotChosenPlaysLevelOne) {
  SaveManager* save = NewSave(0, 1);
  StartLevel();
  EXPECT_EQ(save->selectedLevel, 1);
  EXPECT_EQ(InstantiateManager::instance->layout->name, "timed layout 1");
}

TEST_F(GameManagerTimedTest, TheClockWarnsOnceUnderTenSecondsAndFailsAtZero) {
  SaveManager* save = NewSave(1, 1);
  save->PlayerMoney(700);
  GameManager* m = StartLevel();
  LogCapture log;
  // This leaves about 10.5 seconds, just above the warning limit. The label then reads 10, so the
  // time is not rounded up.
  Seconds(kLevelTime - 10.5f);
  EXPECT_FALSE(m->showTimeEnding);
  EXPECT_EQ(clockCard->color.a, 1.0f);
  EXPECT_EQ(timeText->text, "10");
  Seconds(1.0f);
  EXPECT_TRUE(m->showTimeEnding);
  // Half opacity and back, twice a second.
  float lowest = 1.0f, highest = 0.0f;
  // The opacity of one frame proves nothing about a pulse, so the extremes are collected. The 45
  // frames must cover at least one whole half-second pulse for both ends to be met.
  for (int i = 0; i < 45; ++i) {
    Frames(1);
    lowest = std::min(lowest, clockCard->color.a);
    highest = std::max(highest, clockCard->color.a);
  }
  EXPECT_NEAR(lowest, 0.5f, 0.05f);
  EXPECT_NEAR(highest, 1.0f, 0.05f);
  EXPECT_FALSE(m->isTimeOver);
  // About 9.5 seconds were left before the sampling loop; its 45 frames and these 8.2 seconds use
  // them up.
  Seconds(8.2f);
  EXPECT_TRUE(m->isTimeOver);
  EXPECT_TRUE(log.Mentions("time is up"));
  EXPECT_EQ(timeText->text, "0");
  EXPECT_TRUE(screens.failed->activeSelf());
  // No offer is ready here, so the failure goes straight to the failed panel and skips the
  // continue prompt.
  EXPECT_FALSE(ui->goOn->activeSelf());
  EXPECT_FALSE(screens.controls->activeSelf());
  EXPECT_FALSE(m->updateControl);
  // Nothing paid, nothing unlocked; the clock has stopped.
  const float left = m->time;
  Seconds(1.0f);
  EXPECT_EQ(m->time, left);
  EXPECT_EQ(save->PlayerMoney(), 700);
  EXPECT_EQ(save->UnlockedParking(), 1);
}

// The crash comes from a real collision here, while later tests set isCrashed by hand.
TEST_F(GameManagerTimedTest, ACrashIntoAnObstacleFailsTheLevel) {
  SaveManager* save = NewSave(1, 1);
  GameManager* m = StartLevel();
  car()->setVelocity({6, 0, 0});  // into the obstacle beside the start
  Seconds(1.0f);
  EXPECT_TRUE(m->isCrashed);
  EXPECT_TRUE(screens.failed->activeSelf());
  EXPECT_EQ(save->UnlockedParking(), 1);
  EXPECT_EQ(save->PlayerMoney(), 0);
}

TEST_F(GameManagerTimedTest, WithAnOfferReadyAFailureShowsTheContinuePrompt) {
  NewSave(1, 1);
  GameManager* m = StartLevel();
  // Set after StartLevel, since the flag is false once the first frame has run.
  m->isVideoAdReady = true;
  m->isCrashed = true;
  Frames(1);
  EXPECT_TRUE(ui->goOn->activeSelf());
  EXPECT_FALSE(screens.failed->activeSelf());
}

// The time after a rewarded video is the larger of what was left and 60 seconds: 12 and 0 become
// 60, while 75 stays. The cases share one manager, so they also show that a resumed level can fail
// again.
TEST_F(GameManagerTimedTest, RewardedVideoEndedResumesWithAtLeastAMinute) {
  struct Case {
    float left, after;
  } const cases[] = {{12.0f, 60.0f}, {75.0f, 75.0f}, {0.0f, 60.0f}};
  NewSave(1, 1);
  GameManager* m = StartLevel();
  for (const Case& c : cases) {
    m->isCrashed = true;
    Frames(1);
    ASSERT_FALSE(m->updateControl);
    // Written after the failing frame and read before the next one, so no frame time is taken off
    // and the exact comparison holds.
    m->time = c.left;
    m->RewardedVideoEnded();
    EXPECT_EQ(m->time, c.after);
    EXPECT_FALSE(m->isCrashed);
    EXPECT_FALSE(m->isTimeOver);
    EXPECT_TRUE(m->updateControl);
    Frames(1);
    EXPECT_TRUE(m->updateControl) << "the clock runs again";
    EXPECT_LT(m->time, c.after);
  }
}

// The press leaves the level's state alone; it is RewardedVideoEnded that resumes a failed level.
TEST_F(GameManagerTimedTest, PressedYesOnlyLogs) {
  NewSave(1, 1);
  GameManager* m = StartLevel();
  LogCapture log;
  m->PressedYes();
  EXPECT_TRUE(log.Mentions("show rewarded ad here"));
  EXPECT_TRUE(m->updateControl);
}

TEST_F(GameManagerTimedTest, TheContinuePromptCountsDownFourSecondsThenShowsTheFailurePanel) {
  NewSave(1, 1);
  StartLevel();
  engine::GameObject* prompt = ui->goOn;
  // Activation is what starts the countdown, so no other call is needed.
  prompt->SetActive(true);
  ASSERT_NE(goOn->img, nullptr);
  EXPECT_EQ(goOn->img.get(), prompt->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Image>())
      << "the second image: the prompt's own comes first";
  Seconds(2.0f);
  // The ring shows the share of time left: 2 of 4 seconds is 0.5.
  EXPECT_NEAR(goOn->img->fillAmount, 0.5f, 0.02f);
  // 2.0 + 1.85 = 3.85 seconds, still short of four; the next 0.3 takes it to 4.15 and past the
  // end.
  Seconds(1.85f);
  EXPECT_TRUE(prompt->activeSelf());
  EXPECT_FALSE(screens.failed->activeSelf());
  Seconds(0.3f);
  EXPECT_FALSE(prompt->activeSelf());
  EXPECT_TRUE(screens.failed->activeSelf());
  // Shown again: a full ring and the whole four seconds.
  screens.failed->SetActive(false);
  prompt->SetActive(true);
  // Checked before a frame runs, so the reset belongs to the activation itself.
  EXPECT_EQ(goOn->img->fillAmount, 1.0f);
  EXPECT_EQ(goOn->time, GoOn::kSeconds);
  Seconds(3.8f);
  EXPECT_TRUE(prompt->activeSelf());
  // Yes in time: the prompt goes and no failure panel comes.
  goOn->Yes();
  // 3.8 + 1.0 seconds passes the four-second end, so a countdown that Yes had not stopped would
  // have opened the failure panel.
  Seconds(1.0f);
  EXPECT_FALSE(prompt->activeSelf());
  EXPECT_FALSE(screens.failed->activeSelf());
  // Full scale is restored after closing, so the prompt can be shown again at its proper size.
  EXPECT_EQ(prompt->transform()->localScale(), Vector3(1.0f));
}

TEST_F(GameManagerTimedTest, ASecondManagerRemovesItself) {
  NewSave(1, 1);
  GameManager* first = StartLevel();
  auto* second = engine::GameObject::Create("second")->AddComponent<GameManager>();
  // The removal is complete only after a frame. From here on second may point to a destroyed
  // object and must not be dereferenced.
  Frames(1);
  EXPECT_EQ(GameManager::instance.get(), first);
  EXPECT_EQ(engine::FindFirstObjectByType<GameManager>(), first);
  (void)second;
}

}  // namespace
}  // namespace game
