#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "ui_test_support.h"

using namespace engine;
using namespace engine::ui;

namespace {

class ToggleTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
  }
  Toggle* MakeToggle(const char* name, Vector2 centre) {
    ui::Image* box = MakeImage(name, canvas->transform(), centre, {60, 60});
    auto* toggle = box->gameObject()->AddComponent<Toggle>();
    toggle->graphic = MakeImage("Checkmark", box->transform(), {0, 0}, {40, 40});
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
  }
  Canvas* canvas = nullptr;
};

TEST_F(ToggleTest, AClickFlipsItAndShowsTheCheckMark) {
  Toggle* t = MakeToggle("music", {0, 0});
  std::vector<bool> changes;
  t->onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
  EXPECT_FALSE(t->graphic->enabled());
  TapAt(1, Screen({10, 10}));  // on the check mark: passes up to the toggle
  EXPECT_TRUE(t->isOn());
  EXPECT_TRUE(t->graphic->enabled());
  TapAt(1, Screen({0, 0}));
  EXPECT_FALSE(t->isOn());
  t->setIsOn(false);  // no change, no event
  t->SetIsOnWithoutNotify(true);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  EXPECT_TRUE(t->graphic->enabled());
}

TEST_F(ToggleTest, AGroupKeepsOneOn) {
  auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
  Toggle* low = MakeToggle("low", {-100, 0});
  Toggle* high = MakeToggle("high", {100, 0});
  low->SetGroup(group);
  high->SetGroup(group);
  low->setIsOn(true);
  std::vector<bool> lowChanges;
  low->onValueChanged.Subscribe([&](bool on) { lowChanges.push_back(on); });

  TapAt(1, Screen({100, 0}));
  EXPECT_TRUE(high->isOn());
  EXPECT_FALSE(low->isOn());
  EXPECT_EQ(group->ActiveToggle(), high);
  EXPECT_EQ(lowChanges, (std::vector<bool>{false}));

  TapAt(1, Screen({100, 0}));  // the one that is on cannot be clicked off
  EXPECT_TRUE(high->isOn());

  group->allowSwitchOff = true;
  TapAt(1, Screen({100, 0}));
  EXPECT_FALSE(group->AnyTogglesOn());

  high->setIsOn(true);
  group->allowSwitchOff = false;
  group->SetAllTogglesOff();
  EXPECT_FALSE(group->AnyTogglesOn());
}

}  // namespace
