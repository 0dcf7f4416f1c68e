// Hands on the timed parking scene's controls: the pedals pressed as buttons, the gear lever
// moved between drive, reverse and park.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/slider.h"
#include "game/autopilot/control_canvas_hands.h"
#include "game/driving/driving_test_world.h"
#include "game/driving/gear.h"
#include "game/levels/game_ui.h"

namespace game::autopilot {
namespace {

using engine::GameObject;

// The fixture builds a small set of controls on the test car: a slider with a Gear, two pedal
// buttons and the GameUI they call. Tests work them through ControlCanvasHands and then read the
// car's inputs and the selected gear. The base SetUp runs first, and the GameUI has to exist
// before the buttons, which keep a pointer to it.
class GearLeverTest : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    ui = GameObject::Create("GameUI")->AddComponent<GameUI>();
    ui->vehicleInput = car;
    GameObject* leverObject = NewImage("Lever", {400, 0})->gameObject();
    auto* slider = leverObject->AddComponent<engine::ui::Slider>();
    slider->minValue = 0;
    slider->maxValue = 3;
    slider->wholeNumbers = true;
    // Set silently and before the Gear is added, so the starting position counts as no lever
    // movement.
    slider->SetValueWithoutNotify(3);
    leverObject->AddComponent<Gear>()->slider = slider;
    hands.gameUI = ui;
    hands.lever = slider;
    hands.input = car;
    hands.gas = Button("Gas", &GameUI::Gas, &GameUI::GasOff);
    hands.brake = Button("Brake", &GameUI::Brake, &GameUI::BrakeOff);
    Frames();
  }
  void Frames(int count = 1) { harness->Frames(count); }

  // A button calling the GameUI's handlers on pointer down and up.
  GameObject* Button(const std::string& name, void (GameUI::*down)(), void (GameUI::*up)()) {
    GameObject* button = NewImage(name, {0, 0}, {50, 50})->gameObject();
    auto* trigger = button->AddComponent<engine::ui::EventTrigger>();
    // The handlers capture this copy of the pointer, not the fixture, so a later change to ui
    // would not reach buttons already made.
    GameUI* target = ui;
    trigger->onPointerDown.Subscribe([target, down](engine::ui::PointerEventData&) { (target->*down)(); });
    trigger->onPointerUp.Subscribe([target, up](engine::ui::PointerEventData&) { (target->*up)(); });
    return button;
  }

  GameUI* ui = nullptr;
  ControlCanvasHands hands;
};

TEST_F(GearLeverTest, TheLeverChoosesWhichWayTheGasDrives) {
  EXPECT_FALSE(hands.InReverse());
  hands.SelectReverse(true);
  EXPECT_TRUE(hands.InReverse());
  EXPECT_EQ(hands.lever->value(), GameUI::kReverse);
  hands.Gas(true);
  // With the lever in reverse the same pedal feeds gasBack and leaves gas at zero.
  EXPECT_EQ(car->gasBack, 1.0f);
  EXPECT_EQ(car->gas, 0.0f);
  // The pedal is let go before the lever moves, so the next Gas(true) is a new press made in
  // drive.
  hands.Gas(false);
  hands.SelectReverse(false);
  EXPECT_EQ(ui->Gear(), GameUI::kDrive);
  hands.Gas(true);
  EXPECT_EQ(car->gas, 1.0f);
}

TEST_F(GearLeverTest, ParkingLetsGoOfTheGasHoldsTheBrakeAndPutsTheLeverInPark) {
  // Pressing the gas first gives the zero checked below its meaning: Park has to release a pedal
  // that was held.
  hands.Gas(true);
  hands.Park(true);
  EXPECT_EQ(ui->Gear(), GameUI::kPark);
  EXPECT_EQ(car->gas, 0.0f);
  EXPECT_EQ(car->brake, 1.0f);
  hands.Park(false);
  EXPECT_EQ(ui->Gear(), GameUI::kDrive);
}

}  // namespace
}  // namespace game::autopilot
