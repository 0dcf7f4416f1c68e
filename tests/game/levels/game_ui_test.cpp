/*
 * Drives the control canvas without a full level: gears, pedals, pause, scene changes and the gear
 * lever. GameUI holds the gear, which decides what the gas pedal writes into the car input and
 * whether the reversing light and park arrow show. The Gear lever sits in front of it and turns
 * slider positions into SetGear calls. Pausing and scene changes go through the global time scale
 * and audio pause, so the tests check those directly.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_service.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/slider.h"
#include "game/data/save_manager.h"
#include "game/driving/control_ui.h"
#include "game/driving/driving_test_world.h"
#include "game/levels/game_ui.h"
#include "game/driving/gear.h"
#include "game/driving/steering.h"

namespace game {
namespace {

using engine::GameObject;

// The object references are filled in before the first frames run, so GameUI starts with them in
// place. The reversing light is switched on beforehand so that a start which touched it would
// show.
class GameUITest : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    ui = GameObject::Create("GameUI")->AddComponent<GameUI>();
    ui->reverse = GameObject::Create("ReverseLight", car->transform());
    ui->stop = GameObject::Create("BrakeLight", car->transform());
    ui->pArrow = GameObject::Create("ParkArrow");
    ui->controlCanvas = GameObject::Create("ControlCanvas");
    ui->reverse->SetActive(true);
    Frames();
  }

  GameUI* ui = nullptr;
};

// Drive would put the reversing light out if it went through SetGear; the light still being on
// shows that the starting gear does not.
TEST_F(GameUITest, StartsInDriveWithoutTouchingTheLights) {
  EXPECT_EQ(ui->Gear(), GameUI::kDrive);
  EXPECT_EQ(ui->vehicleInput.get(), car);
  EXPECT_TRUE(ui->reverse->activeSelf());
  EXPECT_TRUE(ui->pArrow->activeSelf());
}

// Reverse writes to gasBack, drive to gas, and park and neutral write to neither. Only park hides
// the arrow.
TEST_F(GameUITest, GearDecidesWhatTheGasPedalWritesAndTheReversingLight) {
  struct Case {
    int gear;
    float gas, gasBack;
    bool reversingLight, parkArrow;
  } const cases[] = {
      {GameUI::kPark, 0, 0, false, false},
      {GameUI::kReverse, 0, 1, true, true},
      {GameUI::kNeutral, 0, 0, false, true},
      {GameUI::kDrive, 1, 0, false, true},
  };
  for (const Case& c : cases) {
    ui->pArrow->SetActive(true);
    // The light starts in the opposite state and the arrow starts shown, so a SetGear that did
    // nothing cannot pass by leftovers from the previous case.
    ui->reverse->SetActive(!c.reversingLight);
    ui->SetGear(c.gear);
    EXPECT_EQ(ui->Gear(), c.gear);
    ui->Gas();
    EXPECT_EQ(car->gas, c.gas) << c.gear;
    EXPECT_EQ(car->gasBack, c.gasBack) << c.gear;
    EXPECT_EQ(ui->reverse->activeSelf(), c.reversingLight) << c.gear;
    EXPECT_EQ(ui->pArrow->activeSelf(), c.parkArrow) << c.gear;
    ui->GasOff();
    EXPECT_EQ(car->gas + car->gasBack, 0.0f);
  }
}

// Reverse is entered three times and left for a different gear each time, so each of the other
// gears must clear the flag.
TEST_F(GameUITest, TheSceneControlUIFollowsReverseForTheChaseView) {
  auto* controls = GameObject::Create("Controls")->AddComponent<ControlUI>();
  Frames();
  for (int gear : {GameUI::kReverse, GameUI::kDrive, GameUI::kReverse, GameUI::kNeutral, GameUI::kReverse,
                   GameUI::kPark}) {
    ui->SetGear(gear);
    EXPECT_EQ(controls->gear, gear == GameUI::kReverse) << gear;
  }
}

// All four pedal and brake inputs drop to zero, while the steering angle, a static shared value,
// keeps its 50.
TEST_F(GameUITest, ResetCarInputLeavesTheWheelAlone) {
  car->gas = car->gasBack = car->brake = car->handbrake = 1.0f;
  Steering::wheelAngle = 50.0f;
  ui->ResetCarInput();
  EXPECT_EQ(car->gas + car->gasBack + car->brake + car->handbrake, 0.0f);
  EXPECT_EQ(Steering::wheelAngle, 50.0f);
}

// With no panel assigned, Pause changes neither time nor canvas. With one, Pause and Continue
// switch the panel, the canvas, the time scale and the audio pause together.
TEST_F(GameUITest, PauseAndContinueNeedAPausePanel) {
  ui->Pause();
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_TRUE(ui->controlCanvas->activeSelf());

  ui->pause = GameObject::Create("PausePanel");
  ui->pause->SetActive(false);
  ui->Continue();  // not paused: nothing happens
  EXPECT_FALSE(ui->pause->activeSelf());

  ui->Pause();
  EXPECT_TRUE(ui->pause->activeSelf());
  EXPECT_FALSE(ui->controlCanvas->activeSelf());
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  EXPECT_TRUE(engine::AudioService::Instance().GlobalPause());

  ui->Continue();
  EXPECT_FALSE(ui->pause->activeSelf());
  EXPECT_TRUE(ui->controlCanvas->activeSelf());
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_FALSE(engine::AudioService::Instance().GlobalPause());
}

// Scene flow: the timed parking level is scene 6 here, the menu scene 0; each build is counted.
class GameUISceneTest : public DrivingTest {
 protected:
  static constexpr int kLevel = 6;

  void SetUp() override {
    DrivingTest::SetUp();
    // The builders capture this fixture, so they must not outlive it; TearDown empties the
    // registry for that reason.
    engine::SceneManager::Register(0, "menu", [this] { ++menuBuilds; });
    engine::SceneManager::Register(kLevel, "timed", [this] {
      ++levelBuilds;
      GameObject::Create("GameUI")->AddComponent<GameUI>();
    });
    save = GameObject::Create("SaveManager")->AddComponent<SaveManager>();
    // The save has to survive the scene loads, because the tests keep reading it through this
    // pointer after a reload.
    engine::DontDestroyOnLoad(save->gameObject());
    engine::SceneManager::LoadScene(kLevel);
    Frames(2);
  }
  void TearDown() override {
    // Done before the base teardown, so no registered builder can run against a fixture being
    // taken apart.
    engine::SceneManager::ClearRegistry();
    DrivingTest::TearDown();
  }

  SaveManager* save = nullptr;
  int menuBuilds = 0;
  int levelBuilds = 0;
};

// The level goes from 4 to 5 and the scene is built a second time, but a stopped clock stays
// stopped, unlike with Restart and MainMenu.
TEST_F(GameUISceneTest, NextLevelRaisesTheLevelAndReloadsWithoutResettingTime) {
  ASSERT_EQ(levelBuilds, 1);
  ASSERT_TRUE(GameUI::instance);
  save->selectedLevel = 4;
  engine::Time::timeScale = 0.0f;
  GameUI::instance->NextLevel();
  Frames(2);
  EXPECT_EQ(save->selectedLevel, 5);
  EXPECT_EQ(levelBuilds, 2);
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
}

TEST_F(GameUISceneTest, RestartAndMainMenuResumeTimeFirst) {
  engine::Time::timeScale = 0.0f;
  GameUI::instance->Restart();
  // Checked before a frame runs: time resumes in the call itself, not through the newly built
  // scene.
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  Frames(2);
  EXPECT_EQ(levelBuilds, 2);
  EXPECT_EQ(save->selectedLevel, 0);

  engine::Time::timeScale = 0.0f;
  // The instance is looked up again because the restart has rebuilt the scene with a new GameUI; a
  // pointer kept from before would be stale.
  GameUI::instance->MainMenu();
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  Frames(2);
  EXPECT_EQ(menuBuilds, 1);
}

// The lever: a whole-number slider 0..3 with an image per position.
class GearTest : public GameUITest {
 protected:
  void SetUp() override {
    GameUITest::SetUp();
    GameObject* go = GameObject::CreateWith<engine::ui::RectTransform>("Lever", canvas);
    slider = go->AddComponent<engine::ui::Slider>();
    slider->minValue = 0;
    slider->maxValue = 3;
    slider->wholeNumbers = true;
    // Position 3 is drive, the gear GameUI starts in, and setting it without notification keeps
    // lever and gear in step before any listener exists.
    slider->SetValueWithoutNotify(3);
    lever = go->AddComponent<Gear>();
    lever->slider = slider;
    for (int i = 0; i < 4; ++i) lever->gearImgs[static_cast<std::size_t>(i)] = NewImage("Gear" + std::to_string(i), {0, 0});
    Frames();
  }

  engine::ui::Slider* slider = nullptr;
  Gear* lever = nullptr;
};

TEST_F(GearTest, SliderPositionSelectsTheGearAndPaintsItsImage) {
  const engine::Color yellow = engine::Color::FromBytes(241, 196, 15, 255);
  // Starting from the fixture's 3, no position follows itself, so each step is a real change of
  // value. Gear numbers equal slider positions.
  for (int position : {1, 0, 2, 3, 1}) {
    slider->setValue(static_cast<float>(position));
    EXPECT_EQ(ui->Gear(), position);
    // All four images are checked, since the one painted before must turn white again.
    for (int i = 0; i < 4; ++i) {
      const engine::Color expected = i == position ? yellow : engine::Color::White();
      EXPECT_EQ(lever->gearImgs[static_cast<std::size_t>(i)]->color, expected) << position << " " << i;
    }
  }
  ui->pArrow->SetActive(true);
  slider->setValue(0);
  EXPECT_FALSE(ui->pArrow->activeSelf());
}

// The lever listens to its slider; removed while the slider stays, a slide reaches nothing.
TEST_F(GearTest, ALeverRemovedFromItsSliderIsNotCalled) {
  slider->setValue(1);
  ASSERT_EQ(ui->Gear(), GameUI::kReverse);
  // Only the lever component goes; the slider and its object stay. The lever must take its
  // listener off the slider, or the next slide would call into a destroyed object.
  engine::DestroyImmediate(lever);
  slider->setValue(3);
  EXPECT_EQ(ui->Gear(), GameUI::kReverse);
  EXPECT_EQ(slider->onValueChanged.Count(), 0u);
}

// Values are matched exactly and not rounded: 0.5 and 2.5 give park, as do 4 and -1 outside the
// lever's range.
TEST_F(GearTest, ValuesOtherThanOneToThreeMeanPark) {
  EXPECT_EQ(Gear::GearOf(3), GameUI::kDrive);
  EXPECT_EQ(Gear::GearOf(2), GameUI::kNeutral);
  EXPECT_EQ(Gear::GearOf(1), GameUI::kReverse);
  for (float other : {0.0f, 0.5f, 2.5f, 4.0f, -1.0f}) EXPECT_EQ(Gear::GearOf(other), GameUI::kPark) << other;
}

}  // namespace
}  // namespace game
