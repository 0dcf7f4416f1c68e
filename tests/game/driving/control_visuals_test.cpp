#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/driving/car_visuals_test_world.h"
#include "game/driving/control_visuals.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;

const Color kWhite = Color::White();
const Color kGreen{0, 1, 0, 1};
const Color kRed{1, 0, 0, 1};
const Color kLightBlue = Color::FromBytes(0, 200, 255);

// The five buttons side by side. Each is a button image with two child images: a hidden glow
// first, then the icon, so the icon is the button's third image only when hidden ones count.
class ControlVisualsTest : public CarVisualsTest {
 protected:
  void SetUp() override {
    CarVisualsTest::SetUp();
    visuals = GameObject::Create("ControlVisuals")->AddComponent<ControlVisuals>();
    visuals->headlightButton = NewButton("Headlight", 0);
    visuals->signalLeftButton = NewButton("Left", 1);
    visuals->signalRightButton = NewButton("Right", 2);
    visuals->signalAllButton = NewButton("Hazard", 3);
    visuals->hornButton = NewButton("Horn", 4);
    Frames();
  }

  engine::ui::Button* NewButton(const std::string& name, int slot) {
    engine::ui::Image* face = NewImage(name, {-600.0f + 250.0f * static_cast<float>(slot), -300.0f});
    GameObject* glow = GameObject::CreateWith<engine::ui::RectTransform>(name + "Glow", face->transform());
    glow->AddComponent<engine::ui::Image>();
    glow->SetActive(false);
    GameObject* icon = GameObject::CreateWith<engine::ui::RectTransform>(name + "Icon", face->transform());
    icon->AddComponent<engine::ui::Image>()->raycastTarget = false;
    return face->gameObject()->AddComponent<engine::ui::Button>();
  }

  // Left, right and hazard: light shown, icon colour.
  void ExpectSignals(bool left, bool right, const Color& leftIcon, const Color& rightIcon, const Color& allIcon) {
    EXPECT_EQ(Shown(effects->leftIndicator), left);
    EXPECT_EQ(Shown(effects->rightIndicator), right);
    EXPECT_EQ(visuals->signalLeftImg->color, leftIcon);
    EXPECT_EQ(visuals->signalRightImg->color, rightIcon);
    EXPECT_EQ(visuals->signalAllImg->color, allIcon);
  }

  ControlVisuals* visuals = nullptr;
};

TEST_F(ControlVisualsTest, TakesTheCarsLightsAndEachButtonsThirdImage) {
  for (auto* icon : {visuals->headlightImg.get(), visuals->signalLeftImg.get(), visuals->signalRightImg.get(),
                     visuals->signalAllImg.get()}) {
    ASSERT_NE(icon, nullptr);
  }
  EXPECT_EQ(visuals->headlight.get(), effects->headlights.get());
  EXPECT_EQ(visuals->leftSignal.get(), effects->leftIndicator.get());
  EXPECT_EQ(visuals->rightSignal.get(), effects->rightIndicator.get());
  EXPECT_EQ(visuals->vehicleAudio.get(), audio);
  EXPECT_EQ(visuals->headlightImg->gameObject()->name, "HeadlightIcon");
  EXPECT_EQ(visuals->signalAllImg->gameObject()->name, "HazardIcon");
}

TEST_F(ControlVisualsTest, ButtonClicksSwitchHeadlightsAndSoundTheHorn) {
  ASSERT_TRUE(harness->Tap(visuals->headlightButton->gameObject()));
  EXPECT_TRUE(visuals->isHeadlight);
  EXPECT_TRUE(Shown(effects->headlights));
  EXPECT_EQ(visuals->headlightImg->color, kLightBlue);
  ASSERT_TRUE(harness->Tap(visuals->headlightButton->gameObject()));
  EXPECT_FALSE(Shown(effects->headlights));
  EXPECT_EQ(visuals->headlightImg->color, kWhite);

  ASSERT_TRUE(harness->Tap(visuals->hornButton->gameObject()));
  EXPECT_TRUE(audio->horn->isPlaying());
  ASSERT_TRUE(harness->Tap(visuals->signalAllButton->gameObject()));
  EXPECT_TRUE(visuals->buttonPressedAll);
}

TEST_F(ControlVisualsTest, LeftWhileRightBlinksSwitchesOverLitAtOnce) {
  visuals->SignalRight();
  harness->Seconds(0.6f);  // right in its dark half
  visuals->SignalLeft();
  ExpectSignals(true, false, kGreen, kWhite, kWhite);
  EXPECT_TRUE(visuals->buttonPressedLeft);
  EXPECT_FALSE(visuals->buttonPressedRight);
  harness->Seconds(1.0f);
  EXPECT_FALSE(Shown(effects->rightIndicator));
}

TEST_F(ControlVisualsTest, HazardTakesOverAndASecondPressSilencesEverything) {
  visuals->SignalLeft();
  harness->Seconds(0.2f);
  visuals->Hazard();
  ExpectSignals(true, true, kWhite, kWhite, kRed);
  EXPECT_TRUE(audio->indicator->isPlaying());
  harness->Seconds(0.5f);
  ExpectSignals(false, false, kWhite, kWhite, kWhite);

  visuals->Hazard();
  ExpectSignals(false, false, kWhite, kWhite, kWhite);
  EXPECT_FALSE(audio->indicator->isPlaying());
  EXPECT_FALSE(visuals->buttonPressedAll || visuals->buttonPressedLeft || visuals->buttonPressedRight);
  harness->Seconds(1.0f);
  ExpectSignals(false, false, kWhite, kWhite, kWhite);
}

TEST_F(ControlVisualsTest, SameIndicatorTwiceTurnsItOffInEitherPhase) {
  for (float phase : {0.2f, 0.6f}) {
    visuals->SignalRight();
    harness->Seconds(phase);
    visuals->SignalRight();
    ExpectSignals(false, false, kWhite, kWhite, kWhite);
    EXPECT_FALSE(visuals->buttonPressedRight);
    EXPECT_FALSE(audio->indicator->isPlaying());
    harness->Seconds(1.0f);
    EXPECT_FALSE(Shown(effects->rightIndicator)) << phase;
  }
}

TEST_F(ControlVisualsTest, BlinkChangesEveryFourTenthsOfASecond) {
  visuals->SignalLeft();
  ExpectSignals(true, false, kGreen, kWhite, kWhite);
  // The middle of each half-period over two cycles; the car's own signal stays off meanwhile.
  harness->Seconds(0.2f);
  for (bool lit : {true, false, true, false}) {
    ExpectSignals(lit, false, lit ? kGreen : kWhite, kWhite, kWhite);
    harness->Seconds(0.4f);
  }
  EXPECT_EQ(effects->signal(), engine::VehicleEffects::Signal::Off);
}

// A pause hides the control canvas (and stops game time) while a signal blinks: shown again, the
// signal is still on and goes on blinking, and can be switched off as usual.
TEST_F(ControlVisualsTest, ASignalBlinksOnAfterTheControlsWereHidden) {
  visuals->SignalRight();
  harness->Seconds(0.2f);
  visuals->gameObject()->SetActive(false);
  engine::Time::timeScale = 0.0f;
  harness->Seconds(1.0f);
  engine::Time::timeScale = 1.0f;
  visuals->gameObject()->SetActive(true);
  int changes = 0;
  bool lit = Shown(effects->rightIndicator);
  for (int i = 0; i < 24; ++i) {  // 1.6 s: two whole cycles
    harness->Frames(2);
    if (Shown(effects->rightIndicator) != lit) ++changes;
    lit = Shown(effects->rightIndicator);
  }
  EXPECT_GE(changes, 3);
  EXPECT_TRUE(visuals->buttonPressedRight);
  visuals->SignalRight();
  harness->Seconds(1.0f);
  ExpectSignals(false, false, kWhite, kWhite, kWhite);
}

TEST_F(ControlVisualsTest, HeadlightsStayThroughSignalChanges) {
  visuals->Headlight();
  visuals->SignalLeft();
  visuals->Hazard();
  harness->Seconds(0.5f);
  visuals->SignalRight();
  visuals->SignalRight();
  EXPECT_TRUE(Shown(effects->headlights));
  EXPECT_EQ(visuals->headlightImg->color, kLightBlue);
}

}  // namespace
}  // namespace game
