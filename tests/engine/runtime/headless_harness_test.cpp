#include "engine/runtime/headless_harness.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace {

// A full-screen canvas with one button in its centre.
ui::Button* MakeButton(int* clicks) {
  auto* canvasObject = GameObject::CreateWith<ui::RectTransform>("Canvas");
  canvasObject->AddComponent<ui::Canvas>();
  auto* buttonObject = GameObject::CreateWith<ui::RectTransform>("Button", canvasObject->transform());
  auto* rect = buttonObject->GetComponent<ui::RectTransform>();
  rect->setSizeDelta({300, 120});
  buttonObject->AddComponent<ui::Image>();
  auto* button = buttonObject->AddComponent<ui::Button>();
  button->onClick.Subscribe([clicks] { ++*clicks; });
  return button;
}

TEST(HeadlessHarness, TapsAButtonByScreenPositionAndByElement) {
  HeadlessHarness harness;
  int clicks = 0;
  ui::Button* button = MakeButton(&clicks);
  harness.Frames(1);
  auto centre = ui::EventSystem::ScreenCenterOf(button->gameObject());
  ASSERT_TRUE(centre);
  harness.TapAt(*centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(harness.Tap(button->gameObject()));
  EXPECT_EQ(clicks, 2);
  harness.TapAt({5, 5});  // a corner, away from the button
  EXPECT_EQ(clicks, 2);
}

TEST(HeadlessHarness, KeysAndFixedFrameTime) {
  HeadlessHarness harness(0.05f);
  bool sawDown = false;
  struct Watcher : Component {
    bool* sawDown = nullptr;
    void Update() override {
      if (Input::GetKeyDown(Key::Escape)) *sawDown = true;
    }
  };
  GameObject::Create("w")->AddComponent<Watcher>()->sawDown = &sawDown;
  harness.PressKey(Key::Escape);
  EXPECT_TRUE(sawDown);
  harness.Seconds(1.0f);
  EXPECT_NEAR(Time::unscaledTime, 1.1f, 1e-4);  // 2 frames for the key, 20 for the second
}

}  // namespace
