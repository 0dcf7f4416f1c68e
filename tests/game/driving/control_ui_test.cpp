#include <gtest/gtest.h>

#include "engine/core/time.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "game/driving/arrow_control.h"
#include "game/driving/control_ui.h"
#include "game/driving/driving_test_world.h"
#include "game/driving/steering.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

// A control canvas with the three widgets, both pedals and the car's two light objects, built
// inactive so that a test can set the "control" preference before it starts.
class ControlUITest : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    root = GameObject::Create("ControlUI");
    root->SetActive(false);
    ui = root->AddComponent<ControlUI>();
    ui->steering = GameObject::Create("Steering", root->transform());
    ui->arrow = GameObject::Create("Arrow", root->transform());
    ui->tilt = GameObject::Create("Tilt", root->transform());
    ui->gas = Rect(NewImage("Gas", {0, 0})->gameObject());
    ui->brake = Rect(NewImage("Brake", {0, 0})->gameObject());
    ui->reverse = GameObject::Create("ReverseLight", car->transform());
    ui->stop = GameObject::Create("BrakeLight", car->transform());
    ui->reverse->SetActive(false);
    ui->stop->SetActive(false);
  }

  void StartUi() {
    root->SetActive(true);
    Frames();
  }

  GameObject* root = nullptr;
  ControlUI* ui = nullptr;
};

TEST_F(ControlUITest, ControlPreferenceChoosesTheWidgetAndPedalLayout) {
  struct Case {
    const char* what;
    bool stored;
    int control;
    const char* widget;
    Vector2 brakeAnchor, brakePosition;
  } const cases[] = {
      {"nothing stored", false, 0, "Arrow", {1, 0}, {-122, 0}},
      {"arrows", true, 1, "Arrow", {1, 0}, {-122, 0}},
      {"tilt", true, 2, "Tilt", {0, 0}, {10, 0}},
      {"wheel as the settings write it", true, 0, "Steering", {1, 0}, {-122, 0}},
      {"unknown value", true, 3, "Steering", {1, 0}, {-122, 0}},
      {"negative value", true, -4, "Steering", {1, 0}, {-122, 0}},
  };
  for (const Case& c : cases) {
    if (c.stored) {
      engine::Preferences::SetInt("control", c.control);
    } else {
      engine::Preferences::DeleteKey("control");
    }
    ui->ApplyControlMode();
    for (GameObject* w : {ui->steering.get(), ui->arrow.get(), ui->tilt.get()}) {
      EXPECT_EQ(w->activeSelf(), w->name == c.widget) << c.what << " " << w->name;
    }
    EXPECT_EQ(ui->gas->anchorMin, Vector2(1, 0)) << c.what;
    EXPECT_EQ(ui->gas->anchorMax, Vector2(1, 0)) << c.what;
    EXPECT_EQ(ui->gas->pivot, Vector2(1, 0)) << c.what;
    EXPECT_EQ(ui->gas->anchoredPosition(), Vector2(0, 0)) << c.what;
    EXPECT_EQ(ui->brake->anchorMin, c.brakeAnchor) << c.what;
    EXPECT_EQ(ui->brake->anchorMax, c.brakeAnchor) << c.what;
    EXPECT_EQ(ui->brake->pivot, c.brakeAnchor) << c.what;
    EXPECT_EQ(ui->brake->anchoredPosition(), c.brakePosition) << c.what;
  }
}

TEST_F(ControlUITest, ModeIsAppliedAtStartAndAgainWhenReEnabled) {
  engine::Preferences::SetInt("control", 2);
  StartUi();
  EXPECT_EQ(ui->vehicleInput.get(), car);
  EXPECT_TRUE(ui->tilt->activeSelf());
  EXPECT_FALSE(ui->arrow->activeSelf());

  root->SetActive(false);
  engine::Preferences::SetInt("control", 0);
  root->SetActive(true);
  EXPECT_TRUE(ui->steering->activeSelf());
  EXPECT_FALSE(ui->tilt->activeSelf());
}

TEST_F(ControlUITest, PedalHandlersSetAndClearTheirValues) {
  StartUi();
  ui->Gas();
  EXPECT_EQ(car->gas, 1.0f);
  EXPECT_EQ(car->gasBack, 0.0f);
  ui->GasOff();
  EXPECT_EQ(car->gas, 0.0f);

  ui->Brake();
  EXPECT_EQ(car->brake, 1.0f);
  EXPECT_TRUE(ui->stop->activeSelf());
  ui->BrakeOff();
  EXPECT_EQ(car->brake, 0.0f);
  EXPECT_FALSE(ui->stop->activeSelf());

  ui->Handbrake();
  EXPECT_EQ(car->handbrake, 1.0f);
  ui->HandbrakeOff();
  EXPECT_EQ(car->handbrake, 0.0f);
}

TEST_F(ControlUITest, ReverseGearMovesTheGasToTheReversePedalAtTheNextPress) {
  StartUi();
  EXPECT_FALSE(ui->gear);
  ui->Gas();
  ui->GearD();  // reverse while the gas is held: the held value stays on the forward pedal
  EXPECT_TRUE(ui->gear);
  EXPECT_TRUE(ui->reverse->activeSelf());
  EXPECT_EQ(car->gas, 1.0f);
  EXPECT_EQ(car->gasBack, 0.0f);
  ui->GasOff();
  EXPECT_EQ(car->gas + car->gasBack, 0.0f);
  ui->Gas();
  EXPECT_EQ(car->gas, 0.0f);
  EXPECT_EQ(car->gasBack, 1.0f);
  ui->GearR();
  EXPECT_FALSE(ui->gear);
  EXPECT_FALSE(ui->reverse->activeSelf());
}

TEST_F(ControlUITest, ArrowHandlersHoldAndReleaseTheArrows) {
  StartUi();
  ui->ArrowLeft();
  ui->ArrowRight();
  EXPECT_TRUE(ArrowControl::left);
  EXPECT_TRUE(ArrowControl::right);
  ui->ArrowLeftOff();
  EXPECT_FALSE(ArrowControl::left);
  EXPECT_TRUE(ArrowControl::left2);
  EXPECT_TRUE(ArrowControl::right);
  ui->ArrowRightOff();
  EXPECT_FALSE(ArrowControl::right);
  EXPECT_TRUE(ArrowControl::right2);
}

TEST_F(ControlUITest, ResetCarInputClearsPedalsAndTheWheel) {
  StartUi();
  car->gas = car->gasBack = car->brake = car->handbrake = 1.0f;
  car->steer = 0.3f;
  Steering::wheelAngle = 120.0f;
  ui->ResetCarInput();
  EXPECT_EQ(car->gas + car->gasBack + car->brake + car->handbrake, 0.0f);
  EXPECT_EQ(Steering::wheelAngle, 0.0f);
}

TEST_F(ControlUITest, ResetCarUprightsAndLiftsTheCarAtMostOncePerSecond) {
  int motionResets = 0;
  car->resetMotion = [&motionResets] { ++motionResets; };
  car->transform()->setPosition({1, 2, 3});
  car->transform()->setEulerAngles({10, 45, 20});
  StartUi();

  ui->ResetCar();
  const engine::Vector3 euler = car->transform()->eulerAngles();
  EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
  EXPECT_NEAR(euler.y, 45.0f, 1e-3f);
  EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
  EXPECT_NEAR(car->transform()->position().y, 3.6f, 1e-4f);
  EXPECT_EQ(motionResets, 1);
  EXPECT_FALSE(ui->resetLimiter);

  Frames(10);
  ui->ResetCar();
  EXPECT_NEAR(car->transform()->position().y, 3.6f, 1e-4f);
  EXPECT_EQ(motionResets, 1);

  harness->Seconds(1.0f);
  EXPECT_TRUE(ui->resetLimiter);
  ui->ResetCar();
  EXPECT_NEAR(car->transform()->position().y, 5.2f, 1e-4f);
  EXPECT_EQ(motionResets, 2);
}

// Paused within the second after a reset (the control canvas hidden, game time stopped): once
// the controls are back the wait runs out and the next reset works.
TEST_F(ControlUITest, AResetRightBeforeAPauseStillAllowsTheNextOne) {
  int motionResets = 0;
  car->resetMotion = [&motionResets] { ++motionResets; };
  StartUi();
  ui->ResetCar();
  Frames(3);
  ui->gameObject()->SetActive(false);
  engine::Time::timeScale = 0.0f;
  harness->Seconds(2.0f);
  engine::Time::timeScale = 1.0f;
  ui->gameObject()->SetActive(true);
  EXPECT_FALSE(ui->resetLimiter) << "the second is not over: the pause stopped its clock";
  harness->Seconds(1.0f);
  EXPECT_TRUE(ui->resetLimiter);
  ui->ResetCar();
  EXPECT_EQ(motionResets, 2);
}

TEST_F(ControlUITest, HornPlaysThroughTheCar) {
  int horns = 0;
  car->horn = [&horns] { ++horns; };
  StartUi();
  ui->Horn();
  ui->Horn();
  EXPECT_EQ(horns, 2);
}

TEST_F(ControlUITest, ASecondControlUiRemovesItself) {
  StartUi();
  engine::Ref<GameObject> second = GameObject::Create("SecondControlUI");
  second->AddComponent<ControlUI>();
  Frames();
  EXPECT_EQ(ControlUI::instance.get(), ui);
  EXPECT_FALSE(second);
}

}  // namespace
}  // namespace game
