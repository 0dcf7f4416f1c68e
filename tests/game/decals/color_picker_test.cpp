/*
 * Checks the colour conversions of the hsv namespace and then the picker, which ties three sliders
 * to four background images and one colour event. The fixture builds a small scene in a headless
 * harness, with the sliders and images as children of the picker's object. Each test changes a
 * slider, or sets a whole colour, and compares the backgrounds and the colours gathered in raised.
 * Since raised holds events in order, the tests can check how many were sent as well as the last
 * one.
 */
#include "game/decals/color_picker.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/runtime/headless_harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace game {
namespace {

using engine::Color;

void ExpectColor(const Color& got, const Color& want) {
  EXPECT_NEAR(got.r, want.r, 1e-4f);
  EXPECT_NEAR(got.g, want.g, 1e-4f);
  EXPECT_NEAR(got.b, want.b, 1e-4f);
  EXPECT_NEAR(got.a, want.a, 1e-4f);
}

// Each row is converted both ways, so greys and black must come back with hue 0 and saturation 0.
// In the last row, hue 0.25 is 1.5 sixths, halfway from yellow to green; value 0.8 at saturation
// 0.5 gives a lowest channel of 0.4, so red lies midway at 0.6. Hue 1 stays out of the table
// because red reads back as hue 0.
TEST(Hsv, RoundTripsTheHexcone) {
  struct Case {
    float h, s, v;
    Color rgb;
  } const cases[] = {
      {0, 1, 1, {1, 0, 0}},          {1.0f / 6, 1, 1, {1, 1, 0}}, {1.0f / 3, 1, 1, {0, 1, 0}},
      {0.5f, 1, 1, {0, 1, 1}},       {2.0f / 3, 1, 1, {0, 0, 1}}, {5.0f / 6, 1, 1, {1, 0, 1}},
      {0, 0, 1, {1, 1, 1}},          {0, 0, 0, {0, 0, 0}},        {0, 0, 0.5f, {0.5f, 0.5f, 0.5f}},
      {0.25f, 0.5f, 0.8f, {0.6f, 0.8f, 0.4f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.h << " " << c.s << " " << c.v);
    ExpectColor(hsv::ToRgb(c.h, c.s, c.v), c.rgb);
    const engine::Vector3 back = hsv::FromRgb(c.rgb);
    EXPECT_NEAR(back.x, c.h, 1e-4f);
    EXPECT_NEAR(back.y, c.s, 1e-4f);
    EXPECT_NEAR(back.z, c.v, 1e-4f);
  }
  // Hue 1 is the full circle, red again.
  ExpectColor(hsv::ToRgb(1, 1, 1), {1, 0, 0});
}

class ColorPickerTest : public ::testing::Test {
 protected:
  // The picker's references and the listener are in place before Frames runs, so whatever the
  // picker does in those frames finds them. The first test counts on raised still being empty
  // afterwards.
  void SetUp() override {
    harness = std::make_unique<engine::HeadlessHarness>();
    engine::GameObject* root = engine::GameObject::CreateWith<engine::ui::RectTransform>("Canvas");
    root->AddComponent<engine::ui::Canvas>();
    engine::GameObject* holder = engine::GameObject::CreateWith<engine::ui::RectTransform>("Picker", root->transform());
    picker = holder->AddComponent<ColorPicker>();
    picker->sliderH = NewSlider("H", 0);
    picker->sliderS = NewSlider("S", 0);
    picker->sliderV = NewSlider("V", 1);
    picker->backgroundS1 = NewImage("S1");
    picker->backgroundS2 = NewImage("S2");
    picker->backgroundV1 = NewImage("V1");
    picker->backgroundV2 = NewImage("V2");
    picker->backgroundV1->color = Color::Black();
    picker->onColorChanged.Subscribe([this](Color c) { raised.push_back(c); });
    harness->Frames();
  }
  // Members are destroyed in reverse order, so raised would go before the harness. Resetting the
  // harness here keeps raised alive for the subscribed lambda while the scene is taken down.
  void TearDown() override { harness.reset(); }

  engine::ui::Slider* NewSlider(const char* name, float value) {
    auto* go = engine::GameObject::CreateWith<engine::ui::RectTransform>(name, picker->transform());
    auto* slider = go->AddComponent<engine::ui::Slider>();
    slider->SetValueWithoutNotify(value);
    return slider;
  }
  engine::ui::Image* NewImage(const char* name) {
    return engine::GameObject::CreateWith<engine::ui::RectTransform>(name, picker->transform())
        ->AddComponent<engine::ui::Image>();
  }

  std::unique_ptr<engine::HeadlessHarness> harness;
  ColorPicker* picker = nullptr;
  std::vector<Color> raised;
};

TEST_F(ColorPickerTest, EachSliderRecoloursTheOthersBackgroundsAndRaisesTheColour) {
  picker->sliderS->setValue(1);  // red at full saturation
  ASSERT_EQ(raised.size(), 1u);
  ExpectColor(raised.back(), {1, 0, 0});
  ExpectColor(picker->backgroundV2->color, {1, 0, 0});

  picker->sliderH->setValue(1.0f / 3);  // green
  ExpectColor(raised.back(), {0, 1, 0});
  ExpectColor(picker->backgroundS1->color, {1, 1, 1});
  ExpectColor(picker->backgroundS2->color, {0, 1, 0});
  ExpectColor(picker->backgroundV2->color, {0, 1, 0});

  picker->sliderV->setValue(0.5f);
  ExpectColor(raised.back(), {0, 0.5f, 0});
  // S1 shows the current hue and value at saturation 0, a grey of 0.5 here, and S2 shows the same
  // at saturation 1.
  ExpectColor(picker->backgroundS1->color, {0.5f, 0.5f, 0.5f});
  ExpectColor(picker->backgroundS2->color, {0, 0.5f, 0});
  ExpectColor(picker->backgroundV2->color, {0, 1, 0});  // value 1 whatever the value slider says
  ExpectColor(picker->backgroundV1->color, Color::Black());  // never recoloured
  ExpectColor(picker->CurrentColor(), {0, 0.5f, 0});
  EXPECT_EQ(raised.size(), 3u);
}

TEST_F(ColorPickerTest, SettingRedSetsTheSlidersAndTheEventsLeaveItRed) {
  picker->SetCurrentColor({1, 0, 0, 1});
  EXPECT_FLOAT_EQ(picker->sliderH->value(), 0.0f);
  EXPECT_FLOAT_EQ(picker->sliderS->value(), 1.0f);
  EXPECT_FLOAT_EQ(picker->sliderV->value(), 1.0f);
  // Hue did not move (0 to 0): saturation moved once; value was already 1.
  ASSERT_EQ(raised.size(), 1u);
  ExpectColor(raised.back(), {1, 0, 0});

  // From red to blue the hue moves first, carrying the old saturation and value.
  raised.clear();
  picker->SetCurrentColor({0, 0, 0.5f, 1});
  ASSERT_EQ(raised.size(), 2u);
  // Hue goes from 0 to 2/3 while saturation and value are still 1, which gives full blue.
  // Saturation stays at 1 and raises nothing, then value drops to 0.5. Listeners therefore see a
  // passing colour before the one that was set.
  ExpectColor(raised[0], {0, 0, 1});
  ExpectColor(raised[1], {0, 0, 0.5f});
}

}  // namespace
}  // namespace game
