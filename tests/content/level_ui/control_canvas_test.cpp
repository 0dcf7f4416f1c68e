// The driving controls of the level screens working with the control canvas's controller: pedals,
// gear switch, steering widgets chosen by the "control" preference, the layout of every mode,
// the keys, and the speedometer.

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "content/level_ui/hud_widgets.h"
#include "content/level_ui/level_hud_test_world.h"
#include "content/scenes/level_scene_parts.h"
#include "content/theme/palette.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/key.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/vehicle/vehicle_physics.h"
#include "game/driving/control_ui.h"
#include "game/driving/control_visuals.h"

namespace content::level_ui {
namespace {

using engine::GameObject;
using engine::Vector2;

struct ScreenBox {
  Vector2 min, max;
  bool Overlaps(const ScreenBox& o) const {
    return min.x < o.max.x - 0.5f && o.min.x < max.x - 0.5f && min.y < o.max.y - 0.5f && o.min.y < max.y - 0.5f;
  }
  bool Inside(Vector2 size) const { return min.x >= 0 && min.y >= 0 && max.x <= size.x && max.y <= size.y; }
};

ScreenBox BoxOf(const GameObject* element) {
  auto* rect = static_cast<engine::ui::RectTransform*>(element->transform());
  auto corners = rect->GetWorldCorners();
  ScreenBox box{rect->CanvasToScreenPoint({corners[0].x, corners[0].y}),
                rect->CanvasToScreenPoint({corners[2].x, corners[2].y})};
  return box;
}

class ControlCanvasTest : public LevelHudTest {
 protected:
  // Stores the control type and shows the controls again, as closing the in-level settings does.
  void ChooseControl(int control) {
    engine::Preferences::SetInt("control", control);
    hud.controlCanvas->SetActive(false);
    Frames(1);
    hud.controlCanvas->SetActive(true);
    Frames(1);
  }
  GameObject* Pedal(const char* name) { return Part(std::string("ControlCanvas/Pedals/") + name); }
};

TEST_F(ControlCanvasTest, PedalsAndGearSwitchWriteTheCarInput) {
  Build();
  struct Case {
    const char* pedal;
    float game::CarInput::*field;
  } const cases[] = {
      {"Gas", &game::CarInput::gas},
      {"Brake", &game::CarInput::brake},
      {"Handbrake", &game::CarInput::handbrake},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pedal);
    FingerDown(Pedal(c.pedal));
    EXPECT_EQ(car->*c.field, 1);
    FingerUp(Pedal(c.pedal));
    EXPECT_EQ(car->*c.field, 0);
  }

  // Reverse: the switch shows R, and the gas pedal drives backwards until D is chosen again.
  auto face = [this](const char* half) {
    return Pedal((std::string("Gear/") + half + "/Face").c_str())->GetComponent<engine::ui::Image>()->color;
  };
  EXPECT_EQ(face("Drive"), theme::palette::kConfirm);
  FingerTap(Pedal("Gear/Reverse"));
  EXPECT_TRUE(hud.controlUI->gear);
  EXPECT_EQ(face("Reverse"), theme::palette::kAccent);
  EXPECT_EQ(face("Drive"), kControlFace);
  FingerDown(Pedal("Gas"));
  EXPECT_EQ(car->gasBack, 1);
  EXPECT_EQ(car->gas, 0);
  FingerUp(Pedal("Gas"));
  FingerTap(Pedal("Gear/Drive"));
  EXPECT_FALSE(hud.controlUI->gear);
  EXPECT_EQ(face("Drive"), theme::palette::kConfirm);
}

TEST_F(ControlCanvasTest, ControlPreferenceShowsItsWidgetAndEveryControlHasItsOwnPlace) {
  Build();
  struct Case {
    int control;
    const char* widget;
  } const cases[] = {{1, "Arrow"}, {2, "Tilt"}, {0, "Steering"}, {7, "Steering"}};
  // A phone's 16:9 and 20:9 and a tablet's 4:3.
  const Vector2 screens[] = {{kWidth, kHeight}, {1600, 720}, {1024, 768}};
  for (const Case& c : cases) {
    ChooseControl(c.control);
    game::ControlUI& ui = *hud.controlUI;
    for (GameObject* w : {ui.steering.get(), ui.arrow.get(), ui.tilt.get()}) {
      EXPECT_EQ(w->activeSelf(), w->name == c.widget) << c.control << " " << w->name;
    }
    std::vector<GameObject*> controls{Pedal("Gas"), Pedal("Brake"), Pedal("Handbrake"), Pedal("Gear"),
                                      Part("ControlCanvas/Lights"), Part("ControlCanvas/Title"),
                                      Part("ControlCanvas/Corner"), Part("ControlCanvas/Speed")};
    if (c.control == 1) {
      controls.push_back(Part("ControlCanvas/Arrow/Left"));
      controls.push_back(Part("ControlCanvas/Arrow/Right"));
    } else {
      controls.push_back(Part(std::string("ControlCanvas/") + c.widget));
    }
    for (Vector2 screen : screens) {
      SCOPED_TRACE(std::string(c.widget) + " " + std::to_string(c.control) + " on " +
                   std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)));
      engine::Input::SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
      Frames(1);
      // Every visible control lies on the screen, clear of the others.
      for (std::size_t i = 0; i < controls.size(); ++i) {
        ASSERT_NE(controls[i], nullptr) << i;
        const ScreenBox box = BoxOf(controls[i]);
        EXPECT_TRUE(box.Inside(screen)) << controls[i]->name;
        for (std::size_t j = 0; j < i; ++j) {
          EXPECT_FALSE(box.Overlaps(BoxOf(controls[j]))) << controls[i]->name << " and " << controls[j]->name;
        }
      }
      // Tilt moves the brake to the bottom-left corner; the others keep it beside the gas pedal.
      EXPECT_EQ(CentreOf(Pedal("Brake")).x < screen.x / 2, c.control == 2);
    }
    engine::Input::SetScreenSize(kWidth, kHeight);
    Frames(1);
  }
}

TEST_F(ControlCanvasTest, EachSteeringWidgetSteersTheCar) {
  Build();
  ChooseControl(1);
  FingerDown(Part("ControlCanvas/Arrow/Right"));
  Seconds(0.2f);
  EXPECT_GT(car->steer, 0.3f);
  FingerUp(Part("ControlCanvas/Arrow/Right"));
  Seconds(0.5f);
  EXPECT_EQ(car->steer, 0);

  ChooseControl(0);
  GameObject* wheel = Part("ControlCanvas/Steering/Wheel");
  const Vector2 centre = CentreOf(wheel);
  // A quarter turn clockwise from the top of the wheel.
  Harness().Drag(centre + Vector2{0, 100}, centre + Vector2{100, 0}, 0.3f);
  EXPECT_GT(car->steer, 0.2f);
}

// A pause or a result panel hides the control canvas while fingers hold its controls: the
// pedal and the arrow they hold let go there and then, and shown again nothing is stuck on, nor
// does lifting the fingers later do anything.
TEST_F(ControlCanvasTest, HidingTheControlsLetsGoOfWhatFingersHold) {
  Build();
  ChooseControl(1);
  const Vector2 gas = CentreOf(Pedal("Gas")), right = CentreOf(Part("ControlCanvas/Arrow/Right"));
  Harness().TouchDown(gas, 1);
  Harness().TouchDown(right, 2);
  Seconds(0.5f);
  ASSERT_EQ(car->gas, 1);
  ASSERT_GT(car->steer, 0.9f);
  hud.controlCanvas->SetActive(false);
  EXPECT_EQ(car->gas, 0);
  Seconds(0.5f);
  hud.controlCanvas->SetActive(true);
  Seconds(0.5f);
  EXPECT_EQ(car->gas, 0);
  EXPECT_EQ(car->steer, 0) << "the arrow was let go";
  Harness().TouchUp(gas, 1);
  Harness().TouchUp(right, 2);
  Frames(2);
  EXPECT_EQ(car->gas, 0);
  FingerDown(Pedal("Gas"));
  EXPECT_EQ(car->gas, 1) << "a new press works";
  FingerUp(Pedal("Gas"));
}

TEST_F(ControlCanvasTest, HidingTheControlsLetsGoOfAHeldWheel) {
  Build();
  ChooseControl(0);
  const Vector2 centre = CentreOf(Part("ControlCanvas/Steering/Wheel"));
  Harness().TouchDown(centre + Vector2{0, 100});
  Frames(1);
  for (int i = 1; i <= 6; ++i) {
    Harness().TouchMove(centre + Vector2{100.0f * std::sin(0.25f * i), 100.0f * std::cos(0.25f * i)});
    Frames(1);
  }
  ASSERT_GT(car->steer, 0.3f);
  hud.controlCanvas->SetActive(false);
  Frames(2);
  hud.controlCanvas->SetActive(true);
  Seconds(1.5f);  // a released wheel turns back at 200 degrees a second
  EXPECT_EQ(car->steer, 0);
  Harness().TouchUp(centre + Vector2{100, 0});
  Frames(1);
}

TEST_F(ControlCanvasTest, KeysPressTheOnScreenControls) {
  Build();
  ChooseControl(1);
  int horns = 0, views = 0;
  car->horn = [&horns] { ++horns; };
  hud.viewButton->onClick.Subscribe([&views] { ++views; });

  Harness().KeyDown(engine::Key::W);
  Frames(1);
  EXPECT_EQ(car->gas, 1);
  Harness().KeyUp(engine::Key::W);
  Frames(1);
  EXPECT_EQ(car->gas, 0);

  Harness().PressKey(engine::Key::R);
  EXPECT_TRUE(hud.controlUI->gear);
  Harness().PressKey(engine::Key::R);
  EXPECT_FALSE(hud.controlUI->gear);
  Harness().PressKey(engine::Key::H);
  EXPECT_EQ(horns, 1);
  Harness().PressKey(engine::Key::C);
  EXPECT_EQ(views, 1);
}

TEST_F(ControlCanvasTest, LightButtonsShowTheirStateOnTheirIcons) {
  Build();
  // As the level scenes wire them.
  level_scene::BuildLightsAndHorn(hud);
  Frames(1);
  auto icon = [](engine::ui::Button* button) {
    return button->gameObject()->transform()->Find("Icon")->gameObject()->GetComponent<engine::ui::Image>()->color;
  };
  FingerTap(hud.headlightButton->gameObject());
  EXPECT_EQ(icon(hud.headlightButton), game::ControlVisuals::lightBlue);
  FingerTap(hud.signalLeftButton->gameObject());
  EXPECT_NE(icon(hud.signalLeftButton), engine::Color::White());
  FingerTap(hud.signalAllButton->gameObject());
  EXPECT_EQ(icon(hud.signalLeftButton), engine::Color::White());
  EXPECT_NE(icon(hud.signalAllButton), engine::Color::White());
  EXPECT_EQ(icon(hud.headlightButton), game::ControlVisuals::lightBlue);
}

TEST_F(ControlCanvasTest, SpeedometerShowsTheFirstVehiclesSpeed) {
  Build();
  engine::ui::Text* speed = Part("ControlCanvas/Speed/Value")->GetComponent<engine::ui::Text>();
  EXPECT_EQ(speed->text, "0");

  GameObject* body = GameObject::Create("Vehicle");
  auto* rigidbody = body->AddComponent<engine::Rigidbody>();
  rigidbody->setUseGravity(false);
  body->AddComponent<engine::VehiclePhysics>()->aeroDrag = 0;
  for (float velocity : {10.0f, -10.0f}) {
    rigidbody->setVelocity({0, 0, velocity});
    Frames(1);
    EXPECT_EQ(speed->text, "36") << velocity;
  }
}

}  // namespace
}  // namespace content::level_ui
