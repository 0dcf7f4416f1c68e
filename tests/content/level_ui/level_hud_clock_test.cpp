// The clock of the timed modes' screens: there only when asked for, two texts of their own for
// the minutes and the seconds, beside the speed at the top of the screen, clear of the other
// controls; and the failure panel's wording taken from the options.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "content/asset_paths.h"
#include "content/level_ui/level_hud_test_world.h"
#include "content/ui_kit/localized_text.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace content::level_ui {
namespace {

using engine::GameObject;

// Edges of an element in the units of its world corners. Both the clock and the whole canvas are
// measured this way, so they can be compared without converting to pixels.
struct ScreenBox {
  float left, right, bottom, top;
};
ScreenBox BoxOf(const GameObject* element) {
  const auto* rect = static_cast<const engine::ui::RectTransform*>(element->transform());
  const std::array<engine::Vector3, 4> corners = rect->GetWorldCorners();
  // Starts inside out, so the first corner replaces all four values. Taking the smallest and
  // largest of all corners makes their order irrelevant.
  ScreenBox box{1e9f, -1e9f, 1e9f, -1e9f};
  for (const engine::Vector3& c : corners) {
    box.left = std::min(box.left, c.x);
    box.right = std::max(box.right, c.x);
    box.bottom = std::min(box.bottom, c.y);
    box.top = std::max(box.top, c.y);
  }
  return box;
}
// The comparisons are strict, so boxes that merely share an edge do not overlap.
bool Overlap(const ScreenBox& a, const ScreenBox& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

TEST_F(LevelHudTest, TheClockIsBuiltOnlyWhenAskedFor) {
  Build();
  // Without the option both pointers stay null, so code that writes the time has to allow for
  // that.
  EXPECT_EQ(hud.timeMin, nullptr);
  EXPECT_EQ(hud.timeSec, nullptr);
  EXPECT_EQ(Part("ControlCanvas/Speed/Clock"), nullptr);
}

TEST_F(LevelHudTest, TheClockShowsMinutesAndSecondsBesideTheSpeedClearOfTheOtherControls) {
  LevelHudOptions options;
  options.clock = true;
  Build(options);
  GameObject* clock = Part("ControlCanvas/Speed/Clock");
  ASSERT_NE(clock, nullptr);
  ASSERT_NE(hud.timeMin, nullptr);
  ASSERT_NE(hud.timeSec, nullptr);
  EXPECT_NE(hud.timeMin, hud.timeSec);
  EXPECT_EQ(hud.timeMin->text, "00");
  EXPECT_EQ(hud.timeSec->text, "00");
  EXPECT_TRUE(IsUnder(hud.timeMin->gameObject(), clock));
  EXPECT_TRUE(IsUnder(hud.timeSec->gameObject(), clock));
  // Figures, not words: the clock's texts are not looked up in the languages' texts.
  EXPECT_EQ(hud.timeSec->GetComponent<ui_kit::LocalizedText>(), nullptr);

  // Limits are taken as fractions of the canvas and hold at any resolution: at a height of 720 the
  // clock's lower edge must lie above 540.
  const ScreenBox box = BoxOf(clock), screen = BoxOf(Find("LevelCanvas"));
  const float width = screen.right - screen.left, height = screen.top - screen.bottom;
  EXPECT_GE(box.left, screen.left);
  EXPECT_LE(box.right, screen.right);
  EXPECT_GT(box.bottom, screen.bottom + 0.75f * height) << "in the top quarter of the screen";
  EXPECT_LT(box.left, screen.left + 0.65f * width) << "near the top centre";
  for (const char* other : {"ControlCanvas/Title", "ControlCanvas/Corner", "ControlCanvas/Lights"}) {
    const GameObject* element = Part(other);
    ASSERT_NE(element, nullptr) << other;
    EXPECT_FALSE(Overlap(box, BoxOf(element))) << "covers " << other;
  }
  const ScreenBox speed = BoxOf(Part("ControlCanvas/Speed"));
  EXPECT_FALSE(Overlap(box, speed)) << "covers the speed";
  // Beside the speed, not below it: the road ahead stays in view.
  EXPECT_GE(box.left, speed.right);
}

// With exceptions turned off, a missing or broken file gives a discarded value instead of
// throwing, and the caller's is_object check then reports it.
nlohmann::json Texts(const char* file) {
  std::ifstream in(AssetDirectory() / "texts" / file);
  return nlohmann::json::parse(in, nullptr, false);
}

TEST_F(LevelHudTest, TheFailurePanelTakesItsMessageAndHintFromTheOptionsInBothLanguages) {
  LevelHudOptions options;
  options.failedMessageKey = "failed_slalom";
  options.failedHintKey = "failed_slalom_hint";
  options.earningKey = "result_slalom_earning";
  Build(options);
  std::vector<std::string> keys;
  // Keys from both panels go into one list, since the earning text may sit on the other panel than
  // the failure texts. Passing true includes inactive labels, which matters for panels that are
  // not showing.
  for (GameObject* panel : {hud.gameOver, hud.completed}) {
    for (const auto* label : panel->GetComponentsInChildren<ui_kit::LocalizedText>(true)) keys.push_back(label->key);
  }
  for (const char* key : {"failed_slalom", "failed_slalom_hint", "result_slalom_earning"}) {
    EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
    for (const char* language : {"english.json", "turkish.json"}) {
      const nlohmann::json texts = Texts(language);
      // The kind is tested first, so contains is asked only of a file that was read as an object.
      EXPECT_TRUE(texts.is_object() && texts.contains(key)) << language << " lacks " << key;
    }
  }
  // Guards against the option adding a second hint beside the usual one.
  EXPECT_EQ(std::find(keys.begin(), keys.end(), "failed_hint"), keys.end()) << "the default hint is replaced";
}

}  // namespace
}  // namespace content::level_ui
