#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/event_trigger.h"
#include "ui_test_support.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A receiver at the screen centre that records every pointer event with its pointer's position.
class PointerEventsTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Canvas* canvas = MakeCanvas();
    area = MakeImage("drag area", canvas->transform(), {0, 0}, {600, 600});
    auto* trigger = area->gameObject()->AddComponent<EventTrigger>();
    auto record = [this](const char* name) {
      return [this, name](PointerEventData& d) {
        events.push_back(name);
        deltas.push_back(d.delta);
        fingers.push_back(d.pointerId);
      };
    };
    trigger->onPointerDown.Subscribe(record("down"));
    trigger->onPointerUp.Subscribe(record("up"));
    trigger->onPointerClick.Subscribe(record("click"));
    trigger->onBeginDrag.Subscribe(record("begin"));
    trigger->onDrag.Subscribe(record("drag"));
    trigger->onEndDrag.Subscribe(record("end"));
  }
  using Events = std::vector<std::string>;
  ui::Image* area = nullptr;
  Events events;
  std::vector<Vector2> deltas;
  std::vector<int> fingers;
};

TEST_F(PointerEventsTest, DragsStartPastTheThresholdAndEndWithTheRelease) {
  Down(1, Screen({0, 0}));
  Frame();
  Move(1, Screen({4, 3}));  // 5 pixels: not yet a drag
  Frame();
  Frame();  // resting: no drag event
  Move(1, Screen({12, 3}));
  Frame();
  Move(1, Screen({20, 9}));
  Frame();
  Up(1, Screen({20, 9}));
  Frame();
  EXPECT_EQ(events, (Events{"down", "begin", "drag", "drag", "up", "click", "end"}));
  EXPECT_EQ(deltas[2], Vector2(8, 0));  // each drag carries the movement since the last event
  EXPECT_EQ(deltas[3], Vector2(8, 6));
}

TEST_F(PointerEventsTest, ACanceledTouchEndsWithoutAClick) {
  Down(1, Screen({0, 0}));
  Frame();
  Move(1, Screen({50, 0}));
  Frame();
  InputQueue::TouchCancel(1);
  Frame();
  EXPECT_EQ(events, (Events{"down", "begin", "drag", "up", "end"}));
}

TEST_F(PointerEventsTest, EachFingerDragsOnItsOwn) {
  Down(1, Screen({-100, 0}));
  Down(2, Screen({100, 0}));
  Frame();
  Move(1, Screen({-100, 50}));
  Move(2, Screen({160, 0}));
  Frame();
  Up(1, Screen({-100, 50}));
  Frame();
  Move(2, Screen({200, 0}));
  Frame();
  EXPECT_EQ(events, (Events{"down", "down", "begin", "drag", "begin", "drag", "up", "click", "end", "drag"}));
  EXPECT_EQ(fingers, (std::vector<int>{1, 2, 1, 1, 2, 2, 1, 1, 1, 2}));
  EXPECT_EQ(deltas.back(), Vector2(40, 0));
  ASSERT_NE(EventSystem::Get().FindPointer(2), nullptr);
  EXPECT_TRUE(EventSystem::Get().FindPointer(2)->dragging);
  EXPECT_EQ(EventSystem::Get().FindPointer(1), nullptr);
}

TEST_F(PointerEventsTest, FingersRememberWhetherTheyBeganOverTheUi) {
  Down(1, Screen({0, 0}));
  Down(2, Screen({700, 0}));
  Frame();
  Move(1, Screen({700, 100}));
  Move(2, Screen({0, 100}));
  Frame();
  EXPECT_TRUE(EventSystem::Get().PointerBeganOverUI(1));
  EXPECT_FALSE(EventSystem::Get().PointerBeganOverUI(2));
  EXPECT_FALSE(EventSystem::Get().IsPointerOverGameObject(1));
  EXPECT_TRUE(EventSystem::Get().IsPointerOverGameObject(2));
  EXPECT_FALSE(EventSystem::Get().IsPointerOverUI());  // the pointer is the first finger, off the UI now
}

}  // namespace
