#include "game/levels/level_session.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_service.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/key.h"
#include "engine/platform/preferences.h"
#include "engine/ui/image.h"
#include "engine/vehicle/vehicle_audio.h"
#include "game/data/const.h"
#include "game/data/scene_numbers.h"
#include "game/levels/level_test_world.h"

// The in-level handlers and the back-key and app-pause rule, through the parking manager.

#include "engine/ui/text.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

class LevelSessionTest : public ParkingTest {
 protected:
  static bool Paused() {
    return engine::Time::timeScale == 0.0f && engine::AudioService::Instance().GlobalPause();
  }
  void Back() { harness->PressKey(engine::kBackKey); }
};

TEST_F(LevelSessionTest, TheBackKeyOpensThePauseOnceUntilContinueClosesIt) {
  NewSave(1, 1);
  GameManagerParking* m = StartLevel();
  Back();
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(pausePanel->activeSelf());
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_TRUE(background->gameObject()->activeSelf());
  EXPECT_TRUE(m->isBackPressed);

  m->Settings();
  EXPECT_FALSE(pausePanel->activeSelf());
  EXPECT_TRUE(settingsPanel->activeSelf());
  Back();  // the pause panel is already open (behind the settings): nothing
  EXPECT_FALSE(pausePanel->activeSelf());
  m->SettingsBack();
  EXPECT_TRUE(pausePanel->activeSelf());
  EXPECT_FALSE(settingsPanel->activeSelf());

  m->Continue();
  EXPECT_FALSE(Paused());
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_FALSE(pausePanel->activeSelf());
  EXPECT_TRUE(controls->activeSelf());
  EXPECT_FALSE(m->isBackPressed);
  Seconds(0.3f);
  EXPECT_FALSE(background->gameObject()->activeSelf()) << "the backdrop fades out and goes";

  Back();
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(pausePanel->activeSelf());
}

// A count-up text waits for its delay, then runs linearly from 0 to its amount in 0.5 s, showing
// the truncated whole part at each step (199.8 reads 199) and the amount itself at the end.
TEST_F(LevelSessionTest, ACountUpRunsLinearlyAndShowsTheTruncatedValue) {
  NewSave(1, 1);
  GameManagerParking* m = StartLevel();
  auto* text = engine::GameObject::CreateWith<engine::ui::RectTransform>("count")->AddComponent<engine::ui::Text>();
  text->text = "-";
  constexpr float kDelay = 0.2f, kAmount = 999.0f;
  m->TextCountAnim(text, kAmount, kDelay);
  struct Sample {
    float afterDelay;  // seconds into the count
    const char* shown;
  } const samples[] = {
      {-0.1f, "-"}, {0.1f, "199"}, {0.2f, "399"}, {0.3f, "599"}, {0.4f, "799"}, {0.6f, "999"},
  };
  float now = 0.0f;
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.afterDelay);
    const int frames = static_cast<int>((kDelay + s.afterDelay - now) / kFrame + 0.5f);
    Frames(frames);
    now += frames * kFrame;
    EXPECT_EQ(text->text, s.shown);
    if (s.afterDelay > 0) {
      EXPECT_EQ(std::to_string(m->countVal), s.shown);
    }
  }
}

TEST_F(LevelSessionTest, TheBackdropFadesInWhileTheGameIsPaused) {
  NewSave(1, 1);
  StartLevel();
  Back();
  Seconds(0.3f);
  EXPECT_NEAR(background->gameObject()->GetComponent<engine::ui::Image>()->color.a, LevelSession::kPauseDim, 1e-4f);
}

TEST_F(LevelSessionTest, ContinueDoesNothingWhileTheGameRuns) {
  NewSave(1, 1);
  GameManagerParking* m = StartLevel();
  background->gameObject()->SetActive(true);
  m->isBackPressed = true;
  m->Continue();
  Seconds(0.5f);
  EXPECT_TRUE(background->gameObject()->activeSelf());
  EXPECT_TRUE(m->isBackPressed);
}

TEST_F(LevelSessionTest, SendingTheAppAwayPausesOnlyWhileTheLevelRuns) {
  NewSave(1, 1);
  GameManagerParking* m = StartLevel();
  engine::World::Get().SendApplicationPause(true);
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(pausePanel->activeSelf());
  EXPECT_FALSE(m->isBackPressed);
  m->Continue();

  Park();
  engine::World::Get().SendApplicationPause(true);
  Back();
  EXPECT_FALSE(Paused());
  EXPECT_FALSE(pausePanel->activeSelf());
}

TEST_F(LevelSessionTest, BackFromTheSettingsTheCarsSoundsFollowTheSoundSetting) {
  NewSave(1, 1);
  GameManagerParking* m = StartLevel();
  auto* audio = m->currentCar->GetComponent<engine::VehicleAudio>();
  for (int sfx : {0, 1, 0}) {
    engine::Preferences::SetInt("sfx", sfx);
    m->Settings();
    m->SettingsBack();
    EXPECT_EQ(audio->muted(), sfx == 0) << "sfx " << sfx;
  }
}

TEST_F(LevelSessionTest, NextLevelRaisesTheSelectedLevelWithoutSavingAndReloads) {
  SaveManager* save = NewSave(1, 5);
  StartLevel()->NextLevel();
  EXPECT_EQ(save->selectedLevel, 2);
  Frames(1);
  ASSERT_NE(manager(), nullptr);
  EXPECT_EQ(manager()->levelIndex, 1);
  EXPECT_EQ(manager()->layout->name, "layout 1");
  EXPECT_FALSE(SaveManager::Store().Exists(Const::GAME_DATA_FILE));
}

TEST_F(LevelSessionTest, RestartAndMainMenuLeaveThePauseBehind) {
  NewSave(3, 5);
  StartLevel();
  Back();
  manager()->Restart();
  EXPECT_FALSE(Paused());
  Frames(1);
  EXPECT_EQ(manager()->levelIndex, 2);
  EXPECT_FALSE(pausePanel->activeSelf()) << "the reloaded scene";

  Back();
  manager()->MainMenu();
  EXPECT_FALSE(Paused());
  Frames(1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), SceneNumbers::kMenu);
  EXPECT_EQ(manager(), nullptr);
}

}  // namespace
}  // namespace game
