#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/input/key.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "game/driving/arrow_control.h"
#include "game/driving/control_ui.h"
#include "game/driving/driving_test_world.h"
#include "game/driving/keyboard_driving.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Key;
using engine::ui::Button;

// A control canvas whose buttons call ControlUI's handlers on pointer down and up, the arrows
// inside the arrow widget, and the keyboard bound to the same buttons.
class KeyboardDrivingTest : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    GameObject* root = GameObject::Create("ControlUI");
    root->SetActive(false);
    ui = root->AddComponent<ControlUI>();
    ui->steering = GameObject::Create("Steering", root->transform());
    ui->arrow = GameObject::CreateWith<engine::ui::RectTransform>("Arrow", canvas);
    ui->tilt = GameObject::Create("Tilt", root->transform());
    keys = root->AddComponent<KeyboardDriving>();
    keys->gas = NewButton("Gas", canvas, {800, -400}, &ControlUI::Gas, &ControlUI::GasOff);
    keys->brake = NewButton("Brake", canvas, {600, -400}, &ControlUI::Brake, &ControlUI::BrakeOff);
    keys->handbrake = NewButton("Handbrake", canvas, {400, -400}, &ControlUI::Handbrake, &ControlUI::HandbrakeOff);
    keys->left = NewButton("Left", ui->arrow->transform(), {-800, -400}, &ControlUI::ArrowLeft, &ControlUI::ArrowLeftOff);
    keys->right =
        NewButton("Right", ui->arrow->transform(), {-600, -400}, &ControlUI::ArrowRight, &ControlUI::ArrowRightOff);
    ui->gas = Rect(keys->gas);
    ui->brake = Rect(keys->brake);
  }

  GameObject* NewButton(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                        void (ControlUI::*down)(), void (ControlUI::*up)()) {
    GameObject* go = NewImage(name, at, {150, 150})->gameObject();
    go->transform()->SetParent(parent, false);
    auto* button = go->AddComponent<Button>();
    button->onPointerDown.Subscribe(ui, down);
    button->onPointerUp.Subscribe(ui, up);
    return go;
  }

  void Start(int control) {
    engine::Preferences::SetInt("control", control);
    ui->gameObject()->SetActive(true);
    Frames();
  }

  ControlUI* ui = nullptr;
  KeyboardDriving* keys = nullptr;
};

TEST_F(KeyboardDrivingTest, KeysPressTheOnScreenButtons) {
  Start(1);
  struct Case {
    Key key;
    float CarInput::*value;
  } const cases[] = {{Key::Up, &CarInput::gas}, {Key::W, &CarInput::gas}, {Key::Down, &CarInput::brake},
                     {Key::S, &CarInput::brake}, {Key::Space, &CarInput::handbrake}};
  for (const Case& c : cases) {
    harness->KeyDown(c.key);
    Frames();
    EXPECT_EQ(car->*c.value, 1.0f) << engine::KeyName(c.key);
    harness->KeyUp(c.key);
    Frames();
    EXPECT_EQ(car->*c.value, 0.0f) << engine::KeyName(c.key);
  }
}

TEST_F(KeyboardDrivingTest, ArrowKeysHoldTheArrowButtons) {
  Start(1);
  for (Key key : {Key::Left, Key::A}) {
    harness->KeyDown(key);
    Frames();
    EXPECT_TRUE(ArrowControl::left);
    EXPECT_TRUE(engine::ui::EventSystem::Get().IsPressed(keys->left));
    harness->KeyUp(key);
    Frames();
    EXPECT_FALSE(ArrowControl::left);
    EXPECT_TRUE(ArrowControl::left2);
  }
  harness->KeyDown(Key::D);
  Frames();
  EXPECT_TRUE(ArrowControl::right);
  harness->KeyUp(Key::D);
  Frames();
  EXPECT_FALSE(ArrowControl::right);
  EXPECT_TRUE(ArrowControl::right2);
}

TEST_F(KeyboardDrivingTest, ButtonStaysPressedWhileEitherOfItsKeysIsHeld) {
  Start(1);
  harness->KeyDown(Key::Up);
  harness->KeyDown(Key::W);
  Frames();
  harness->KeyUp(Key::Up);
  Frames();
  EXPECT_EQ(car->gas, 1.0f);
  harness->KeyUp(Key::W);
  Frames();
  EXPECT_EQ(car->gas, 0.0f);
}

TEST_F(KeyboardDrivingTest, AFingerOnTheButtonIsNotReleasedByTheKey) {
  Start(1);
  ASSERT_TRUE(harness->Press(keys->gas));
  Frames();
  harness->KeyDown(Key::W);
  Frames();
  harness->KeyUp(Key::W);
  Frames();
  EXPECT_EQ(car->gas, 1.0f);
  EXPECT_TRUE(engine::ui::EventSystem::Get().IsPressed(keys->gas));
  harness->Release(keys->gas);
  Frames();
  EXPECT_EQ(car->gas, 0.0f);
}

TEST_F(KeyboardDrivingTest, HiddenArrowsAreNotPressedInWheelMode) {
  Start(0);
  EXPECT_FALSE(ui->arrow->activeSelf());
  harness->KeyDown(Key::Left);
  Frames();
  EXPECT_FALSE(ArrowControl::left);
  harness->KeyUp(Key::Left);
  Frames();
  EXPECT_FALSE(ArrowControl::left2);
}

}  // namespace
}  // namespace game
