#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "ui_test_support.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A 400 x 300 vertical list view at the screen centre whose content, 1000 units tall, hangs from
// the view's top edge: it scrolls from anchored y 0 (top shown) to 700 (bottom shown).
class ScrollRectTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Canvas* canvas = MakeCanvas();
    ui::Image* view = MakeImage("scroll", canvas->transform(), {0, 0}, {400, 300});
    view->gameObject()->AddComponent<RectMask2D>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    content = MakeRect("content", view->transform(), {0, 0}, {0, 1000});
    content->SetAnchors({0, 1}, {1, 1});
    content->pivot = {0.5f, 1};
    content->setAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
  }
  // Centres an item `y` units from the content's top edge.
  static void TopAnchored(RectTransform* item, float y) {
    item->SetAnchors({0.5f, 1}, {0.5f, 1});
    item->setAnchoredPosition({0, y});
  }
  float Y() const { return content->anchoredPosition().y; }
  // A finger drags by `dy` screen pixels, the drag starting after a first move past the threshold.
  void Drag(float dy, bool lift = true) {
    Down(1, Screen({0, 0}));
    Frame();
    Move(1, Screen({0, dy > 0 ? 20.0f : -20.0f}));
    Frame();
    Move(1, Screen({0, dy + (dy > 0 ? 20.0f : -20.0f)}));
    Frame();
    if (!lift) return;
    Up(1, Screen({0, dy + (dy > 0 ? 20.0f : -20.0f)}));
    Frame();
  }
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithinItsBounds) {
  Drag(200);
  EXPECT_FLOAT_EQ(Y(), 200);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);  // horizontal scrolling is off
  Drag(-500);  // pulling the top further down stops at the top
  EXPECT_FLOAT_EQ(Y(), 0);
  Drag(900);
  EXPECT_FLOAT_EQ(Y(), 700);
  EXPECT_NEAR(scroll->normalizedPosition().y, 0.0f, 1e-5f);
  scroll->setNormalizedPosition({0, 0.5f});
  EXPECT_NEAR(Y(), 350, 1e-3f);
  scroll->setNormalizedPosition({0, 1});
  EXPECT_NEAR(Y(), 0, 1e-3f);
}

TEST_F(ScrollRectTest, TheWheelScrollsAndIsClamped) {
  InputQueue::MouseMove(Screen({50, 50}));
  InputQueue::Scroll({0, -1});  // turned towards the user: further down the list
  Frame();
  EXPECT_FLOAT_EQ(Y(), scroll->scrollSensitivity);
  InputQueue::Scroll({0, 3});
  Frame();
  EXPECT_FLOAT_EQ(Y(), 0);
  InputQueue::MouseMove(Screen({500, 0}));  // outside the view
  InputQueue::Scroll({0, -1});
  Frame();
  EXPECT_FLOAT_EQ(Y(), 0);
}

TEST_F(ScrollRectTest, ReleasedContentCoastsSlowsAndStopsAtTheBound) {
  scroll->inertia = true;
  Drag(150, false);
  Move(1, Screen({0, 290}));
  Frame();
  Up(1, Screen({0, 290}));
  Frame();
  float released = Y();
  EXPECT_GT(scroll->velocity.y, 0);
  Frame();
  EXPECT_GT(Y(), released);
  float speed = scroll->velocity.y;
  Frame();
  EXPECT_LT(scroll->velocity.y, speed);
  for (int i = 0; i < 300; ++i) Frame();
  EXPECT_EQ(scroll->velocity.y, 0);
  EXPECT_LE(Y(), 700);
}

TEST_F(ScrollRectTest, ElasticContentStretchesPastTheBoundAndSpringsBack) {
  scroll->movementType = ScrollRect::MovementType::Elastic;
  Drag(-100, false);
  EXPECT_LT(Y(), 0);
  EXPECT_GT(Y(), -100);  // gives way less than the finger moved
  Up(1, Screen({0, -120}));
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_NEAR(Y(), 0, 0.5f);
}

TEST_F(ScrollRectTest, AButtonInTheListLetsGoWhenTheListScrolls) {
  ui::Image* image = MakeImage("item", content, {0, 0}, {300, 80});
  TopAnchored(image->rectTransform(), -100);
  auto* item = image->gameObject()->AddComponent<Button>();
  std::vector<std::string> events;
  item->onPointerDown.Subscribe([&] { events.push_back("down"); });
  item->onPointerUp.Subscribe([&] { events.push_back("up"); });
  item->onClick.Subscribe([&] { events.push_back("click"); });
  // The item sits 100 units below the view's top edge, which is 150 above the centre.
  Down(1, Screen({0, 50}));
  Frame();
  Move(1, Screen({0, 80}));  // the drag starts here
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
  Move(1, Screen({0, 130}));
  Frame();
  Up(1, Screen({0, 130}));
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
  EXPECT_FLOAT_EQ(Y(), 50);

  events.clear();
  TapAt(1, Screen({0, 50 + Y()}));  // a tap without moving still clicks it
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(ScrollRectTest, OnlyThePartOfAnItemInsideTheViewIsHit) {
  ui::Image* item = MakeImage("item", content, {0, 0}, {300, 80});
  TopAnchored(item->rectTransform(), -320);  // spans 130 to 210 below the centre; the view ends at 150
  auto top = [](Vector2 p) {
    auto hit = EventSystem::Get().Raycast(p);
    return hit ? hit->gameObject : nullptr;
  };
  EXPECT_EQ(top(Screen({0, -140})), item->gameObject());
  EXPECT_EQ(top(Screen({0, -180})), nullptr);
  content->setAnchoredPosition({0, 100});
  EXPECT_EQ(top(Screen({0, -80})), item->gameObject());
}

}  // namespace
