// The in-level settings panel: its buttons reach the level settings component, and the steering
// choice made there shows when the controls come back.

#include <gtest/gtest.h>

#include "content/level_ui/level_hud_test_world.h"
#include "engine/core/game_object.h"
#include "engine/platform/preferences.h"
#include "engine/ui/image.h"
#include "game/driving/control_ui.h"
#include "game/menu/settings_game.h"

namespace content::level_ui {
namespace {

class LevelSettingsPanelTest : public LevelHudTest {
 protected:
  void OpenSettings() {
    hud.controlCanvas->SetActive(false);
    hud.settings->SetActive(true);
    Seconds(0.5f);
  }
  void CloseSettings() {
    hud.settings->SetActive(false);
    hud.controlCanvas->SetActive(true);
    Frames(1);
  }
};

TEST_F(LevelSettingsPanelTest, SteeringChoiceShowsWhenTheControlsReturn) {
  Build();
  OpenSettings();
  auto* settings = hud.settings->GetComponent<game::SettingsGame>();
  ASSERT_NE(settings, nullptr);
  struct Case {
    const char* tile;
    int control;
    const char* widget;
  } const cases[] = {{"Tilt", 2, "Tilt"}, {"Steering", 0, "Steering"}, {"Arrows", 1, "Arrow"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tile);
    FingerTap(Part(std::string("Settings/Controls/") + c.tile));
    EXPECT_EQ(engine::Preferences::GetInt("control", -1), c.control);
    for (engine::ui::Image* face : {settings->steeringImg.get(), settings->arrowImg.get(), settings->sliderImg.get()}) {
      const bool chosen = face->gameObject()->parent()->name == c.tile;
      EXPECT_EQ(face->color, chosen ? settings->green : settings->grey) << face->gameObject()->parent()->name;
    }
    CloseSettings();
    EXPECT_TRUE(hud.controlUI->arrow->activeSelf() == (c.control == 1));
    EXPECT_TRUE(Part(std::string("ControlCanvas/") + c.widget)->activeSelf());
    OpenSettings();
  }
}

TEST_F(LevelSettingsPanelTest, SwitchesQualityAndLanguageRowsReachTheSettings) {
  Build();
  OpenSettings();
  auto* settings = hud.settings->GetComponent<game::SettingsGame>();
  EXPECT_TRUE(settings->tMusic->activeSelf());
  FingerTap(Part("Settings/Music"));
  EXPECT_EQ(engine::Preferences::GetInt("music", 1), 0);
  EXPECT_FALSE(settings->tMusic->activeSelf());
  FingerTap(Part("Settings/Sound"));
  EXPECT_EQ(engine::Preferences::GetInt("sfx", 1), 0);
  EXPECT_FALSE(settings->tEffect->activeSelf());
  FingerTap(Part("Settings/Quality/Low"));
  EXPECT_EQ(engine::Preferences::GetInt("quality", -1), 2);
  EXPECT_EQ(settings->lowImg->color, settings->green);
  FingerTap(Part("Settings/Language"));
  EXPECT_EQ(engine::Preferences::GetInt("language", -1), 1);
  EXPECT_EQ(settings->languageImg->sprite, settings->flagTR);
}

// The reverse view's switch: on by default, a tap stores 0 and clears its tick, the next stores 1
// again; shown again later, the tick shows what is stored.
TEST_F(LevelSettingsPanelTest, TheReverseViewSwitchStoresItsSetting) {
  Build();
  OpenSettings();
  engine::GameObject* tick = Part("Settings/ReverseView/Check/Tick");
  ASSERT_NE(tick, nullptr);
  EXPECT_TRUE(tick->activeSelf());
  FingerTap(Part("Settings/ReverseView"));
  EXPECT_EQ(engine::Preferences::GetInt("reverseView", 1), 0);
  EXPECT_FALSE(tick->activeSelf());
  CloseSettings();
  engine::Preferences::SetInt("reverseView", 1);
  OpenSettings();
  EXPECT_TRUE(tick->activeSelf());
  FingerTap(Part("Settings/ReverseView"));
  EXPECT_EQ(engine::Preferences::GetInt("reverseView", 1), 0);
}

}  // namespace
}  // namespace content::level_ui
