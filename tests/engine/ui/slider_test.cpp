#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/slider.h"
#include "ui_test_support.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A slider 400 units wide at the screen centre: a stretched fill area and handle slide area, a
// fill and a 20-unit handle.
class SliderTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Canvas* canvas = MakeCanvas();
    ui::Image* background = MakeImage("slider", canvas->transform(), {0, 0}, {400, 40});
    slider = background->gameObject()->AddComponent<Slider>();
    RectTransform* fillArea = MakeRect("Fill Area", background->transform(), {0, 0}, {0, 0});
    fillArea->StretchToParent();
    RectTransform* fill = MakeImage("Fill", fillArea, {0, 0}, {0, 0})->rectTransform();
    fill->StretchToParent();
    RectTransform* slideArea = MakeRect("Handle Slide Area", background->transform(), {0, 0}, {0, 0});
    slideArea->StretchToParent();
    RectTransform* handle = MakeImage("Handle", slideArea, {0, 0}, {20, 40})->rectTransform();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->maxValue = 100;
    slider->onValueChanged.Subscribe([this](float v) { changes.push_back(v); });
  }
  Slider* slider = nullptr;
  std::vector<float> changes;
};

TEST_F(SliderTest, PressingAndDraggingSetTheValueAlongTheTrack) {
  Down(1, Screen({-100, 0}));
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 25);
  Move(1, Screen({100, 5}));  // drags at once, no threshold
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 75);
  Move(1, Screen({500, 0}));  // past the end
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 100);
  Up(1, Screen({500, 0}));
  Frame();
  EXPECT_EQ(changes, (std::vector<float>{25, 75, 100}));
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1.0f);
  EXPECT_FLOAT_EQ(slider->handleRect->anchorMin.x, 1.0f);
  EXPECT_EQ(slider->handleRect->ScreenCenter(), Screen({200, 0}));
}

TEST_F(SliderTest, GrabbingTheHandleDoesNotJump) {
  slider->setValue(50);
  changes.clear();
  Down(1, Screen({6, 10}));  // on the handle, right of its centre
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 50);
  Move(1, Screen({106, 10}));
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 75);
  EXPECT_EQ(changes, (std::vector<float>{75}));
}

TEST_F(SliderTest, WholeNumbersRoundAndReportOnlyChanges) {
  slider->maxValue = 3;
  slider->wholeNumbers = true;
  slider->SetValueWithoutNotify(0);
  Down(1, Screen({-40, 0}));  // 0.4 of the track: 1.2
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 1);
  Move(1, Screen({-30, 0}));  // 1.275: still 1
  Frame();
  Move(1, Screen({200, 0}));
  Frame();
  Up(1, Screen({200, 0}));
  Frame();
  EXPECT_EQ(changes, (std::vector<float>{1, 3}));
}

TEST_F(SliderTest, ValuesAreClampedAndDirectionsReverse) {
  slider->setValue(150);
  EXPECT_FLOAT_EQ(slider->value(), 100);
  slider->setValue(-3);
  EXPECT_FLOAT_EQ(slider->value(), 0);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
  slider->SetValueWithoutNotify(40);
  EXPECT_EQ(changes, (std::vector<float>{100, 0}));
  slider->maxValue = 20;  // a narrower range clamps the value read
  EXPECT_FLOAT_EQ(slider->value(), 20);

  slider->maxValue = 100;
  slider->direction = Slider::Direction::RightToLeft;
  TapAt(1, Screen({-100, 0}));
  EXPECT_FLOAT_EQ(slider->value(), 75);
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMin.x, 0.25f);
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1.0f);
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresPointers) {
  slider->interactable = false;
  DragFinger(1, Screen({-100, 0}), Screen({100, 0}));
  EXPECT_FLOAT_EQ(slider->value(), 0);
  EXPECT_TRUE(changes.empty());
}

}  // namespace
