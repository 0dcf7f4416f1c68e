// The short-lived notices over the driving controls: the parking tip that counts itself down
// and goes, and the name of the view the camera button switched to.

#include <gtest/gtest.h>

#include "content/level_ui/guide_notices.h"
#include "content/level_ui/level_hud_test_world.h"
#include "content/ui_kit/buttons.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/driving/mobile_drag.h"

namespace content::level_ui {
namespace {

class GuideNoticesTest : public LevelHudTest {};

TEST_F(GuideNoticesTest, TheParkingTipEmptiesItsBarOverThreeSecondsAndGoes) {
  LevelHudOptions options;
  options.guideBanner = true;
  Build(options);  // two frames run
  engine::GameObject* banner = Part("ControlCanvas/Guide");
  ASSERT_NE(banner, nullptr);
  const auto* bar = Part("ControlCanvas/Guide/Countdown/Fill")->GetComponent<engine::ui::Image>();
  Seconds(1.4f);
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_NEAR(bar->fillAmount, 1.0f - 1.5f / 3.0f, 0.05f);
  Seconds(1.4f);
  EXPECT_TRUE(banner->activeSelf());
  Seconds(0.3f);
  EXPECT_FALSE(banner->activeSelf());
}

TEST_F(GuideNoticesTest, OtherModesOpenWithoutTheTip) {
  Build();
  EXPECT_EQ(Part("ControlCanvas/Guide"), nullptr);
}

TEST_F(GuideNoticesTest, TheCameraButtonShowsTheNewViewsNameForTwoSeconds) {
  Build();
  auto* drag = hud.dragArea->AddComponent<game::MobileDrag>();
  ui_kit::OnClick(hud.viewButton, drag, &game::MobileDrag::NextCam);
  BindViewToast(hud, drag);
  engine::GameObject* toast = Part("ControlCanvas/ViewName");
  ASSERT_NE(toast, nullptr);
  EXPECT_FALSE(toast->activeSelf());

  FingerTap(hud.viewButton->gameObject());
  EXPECT_TRUE(toast->activeSelf());
  EXPECT_TRUE(Part("ControlCanvas/ViewName/Name1")->activeSelf()) << "the driver's seat comes after the chase view";
  EXPECT_FALSE(Part("ControlCanvas/ViewName/Name0")->activeSelf());
  Seconds(1.5f);
  // Pressed again before it went: the next view's name, for 2 s from now.
  FingerTap(hud.viewButton->gameObject());
  EXPECT_TRUE(Part("ControlCanvas/ViewName/Name2")->activeSelf());
  EXPECT_FALSE(Part("ControlCanvas/ViewName/Name1")->activeSelf());
  Seconds(1.5f);
  EXPECT_TRUE(toast->activeSelf());
  Seconds(0.7f);
  EXPECT_FALSE(toast->activeSelf());
}

}  // namespace
}  // namespace content::level_ui
