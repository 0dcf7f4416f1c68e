#include <gtest/gtest.h>

#include "engine/canvas_renderer/canvas_test_support.h"
#include "engine/input/input_queue.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sprite.h"

namespace canvas_test {
namespace {

using engine::Color;

TEST_F(CanvasRenderTest, MasksClipTheirChildrenToTheirRectangles) {
  auto* canvas = MakeCanvas();
  auto* outer = MakeRect(canvas->transform(), {0, 0}, {400, 400}, "Outer");
  outer->gameObject()->AddComponent<engine::ui::RectMask2D>();
  auto* inner = MakeRect(outer, {100, 0}, {400, 200}, "Inner");  // 860..1260 by 440..640
  inner->gameObject()->AddComponent<engine::ui::RectMask2D>();
  MakePanel(inner, {0, 0}, {1000, 1000}, Color(1, 0, 0));
  MakePanel(canvas->transform(), {0, -300}, {1000, 100}, Color(0, 1, 0));  // not masked

  engine::Image screen = Frame();
  // Both masks: 860..1160 by 440..640.
  PixelBox red;
  for (int y = 0; y < 1080; ++y) {
    for (int x = 0; x < 1920; ++x) {
      if (At(screen, x, y).r > 128) {
        red.x0 = std::min(red.x0, x);
        red.y0 = std::min(red.y0, y);
        red.x1 = std::max(red.x1, x + 1);
        red.y1 = std::max(red.y1, y + 1);
      }
    }
  }
  EXPECT_EQ(red.x0, 860);
  EXPECT_EQ(red.x1, 1160);
  EXPECT_EQ(red.y0, 440);
  EXPECT_EQ(red.y1, 640);
  EXPECT_TRUE(Near(At(screen, 1000, 540), kRed));
  EXPECT_TRUE(Near(At(screen, 500, 240), kGreen));
}

TEST_F(CanvasRenderTest, ScrolledContentShowsOnlyInsideItsViewport) {
  auto* canvas = MakeCanvas();
  auto* view = MakeRect(canvas->transform(), {0, 0}, {400, 300}, "Scroll View");  // 760..1160 by 390..690
  auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
  view->gameObject()->AddComponent<engine::ui::RectMask2D>();
  auto* content = MakeRect(view, {0, 0}, {400, 900}, "Content");
  content->SetAnchors({0, 1}, {1, 1});
  content->pivot = {0.5f, 1};
  content->setSizeDelta({0, 900});
  content->setAnchoredPosition({0, 0});
  const Color rows[] = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)};
  for (int i = 0; i < 3; ++i) {
    auto* row = MakePanel(content, {0, 0}, {0, 300}, rows[i])->rectTransform();
    row->SetAnchors({0, 1}, {1, 1});
    row->pivot = {0.5f, 1};
    row->setSizeDelta({0, 300});
    row->setAnchoredPosition({0, -300.0f * static_cast<float>(i)});
  }
  scroll->content = content;
  scroll->horizontal = false;

  engine::Image top = Frame();
  EXPECT_TRUE(Near(At(top, 960, 540), kRed));
  EXPECT_TRUE(Near(At(top, 960, 380), kBlack)) << "the second row waits below the viewport";
  scroll->setNormalizedPosition({0, 0});  // scrolled to the bottom: the last row shows
  engine::Image bottom = Frame();
  EXPECT_TRUE(Near(At(bottom, 960, 540), kBlue));
  EXPECT_TRUE(Near(At(bottom, 960, 700), kBlack)) << "the rows above stay hidden";
}

struct GroupCase {
  const char* name;
  float outer, inner, colorAlpha;
  int expected;  // grey level of white drawn over black
};

class GroupAlpha : public CanvasRenderTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupAlpha, MultipliesIntoEveryGraphicBeneath) {
  const GroupCase& c = GetParam();
  auto* canvas = MakeCanvas();
  auto* outer = MakeRect(canvas->transform(), {0, 0}, {400, 400}, "Outer");
  outer->gameObject()->AddComponent<engine::ui::CanvasGroup>()->alpha = c.outer;
  auto* inner = MakeRect(outer, {0, 0}, {400, 400}, "Inner");
  inner->gameObject()->AddComponent<engine::ui::CanvasGroup>()->alpha = c.inner;
  MakePanel(inner, {0, 0}, {200, 200}, Color(1, 1, 1, c.colorAlpha));
  const auto v = static_cast<std::uint8_t>(c.expected);
  EXPECT_TRUE(Near(At(Frame(), 960, 540), {v, v, v, 255}, 2));
}

INSTANTIATE_TEST_SUITE_P(Alphas, GroupAlpha,
                         ::testing::Values(GroupCase{"Opaque", 1, 1, 1, 255}, GroupCase{"HalfGroup", 0.5f, 1, 1, 128},
                                           GroupCase{"NestedHalves", 0.5f, 0.5f, 1, 64},
                                           GroupCase{"GroupTimesColour", 0.5f, 1, 0.5f, 64},
                                           GroupCase{"Hidden", 0, 1, 1, 0}),
                         [](const ::testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

// Three overlapping layers of two materials: red and green flat panels with a blue sprite
// between them. Merging the two panels into one draw would put green under blue.
TEST_F(CanvasRenderTest, LaterSiblingsDrawOnTopAcrossMaterials) {
  auto* canvas = MakeCanvas();
  MakePanel(canvas->transform(), {-100, 0}, {300, 300}, Color(1, 0, 0));
  auto* sprite = MakePanel(canvas->transform(), {0, 0}, {300, 300}, Color::White());
  sprite->sprite = engine::ui::Sprite::Create(std::make_shared<engine::Image>(4, 4, kBlue));
  MakePanel(canvas->transform(), {100, 0}, {300, 300}, Color(0, 1, 0));
  engine::Image screen = Frame();
  EXPECT_TRUE(Near(At(screen, 760, 540), kRed));
  EXPECT_TRUE(Near(At(screen, 900, 540), kBlue));
  EXPECT_TRUE(Near(At(screen, 1000, 540), kGreen));

  canvas->transform()->GetChild(2)->SetAsFirstSibling();  // green to the bottom
  screen = Frame();
  EXPECT_TRUE(Near(At(screen, 1050, 540), kBlue));
  EXPECT_TRUE(Near(At(screen, 1150, 540), kGreen));
}

TEST_F(CanvasRenderTest, HigherSortingOrderCanvasDrawsOnTop) {
  auto* front = MakeCanvas(5);
  auto* back = MakeCanvas(-1);
  MakePanel(front->transform(), {0, 0}, {200, 200}, Color(0, 1, 0));
  MakePanel(back->transform(), {0, 0}, {400, 400}, Color(1, 0, 0));
  engine::Image screen = Frame();
  EXPECT_TRUE(Near(At(screen, 960, 540), kGreen));
  EXPECT_TRUE(Near(At(screen, 960 + 150, 540), kRed));
  back->sortingOrder = 10;
  EXPECT_TRUE(Near(At(Frame(), 960, 540), kRed));
}

// A menu of buttons with labels: panels and texts that do not overlap one another batch into
// one draw per material however they interleave.
TEST_F(CanvasRenderTest, NonOverlappingGraphicsShareDrawCalls) {
  auto* canvas = MakeCanvas();
  auto picture = engine::ui::Sprite::Create(std::make_shared<engine::Image>(8, 8, kWhite));
  for (int i = 0; i < 10; ++i) {
    auto* button =
        MakePanel(canvas->transform(), {-600.0f + 130.0f * static_cast<float>(i), 0}, {120, 80}, Color(0, 0, 1));
    button->sprite = picture;
    MakeText(button->transform(), {0, 0}, {120, 80}, "OK", 30)->alignment = engine::ui::TextAnchor::MiddleCenter;
  }
  Frame();
  EXPECT_EQ(Stats().drawCalls, 2);
  EXPECT_EQ(Stats().pieces, 20);
}

struct TintCase {
  const char* name;
  bool interactable;
  bool pressed;
  int expected;  // grey level of a white button over black
};

class ButtonTint : public CanvasRenderTest, public ::testing::WithParamInterface<TintCase> {};

TEST_P(ButtonTint, ShowsTheStateColour) {
  const TintCase& c = GetParam();
  auto* canvas = MakeCanvas();
  auto* image = MakePanel(canvas->transform(), {0, 0}, {300, 100}, Color::White());
  auto* button = image->gameObject()->AddComponent<engine::ui::Button>();
  button->colors.pressedColor = Color(0.5f, 0.5f, 0.5f);
  button->colors.disabledColor = Color(1, 1, 1, 0.25f);
  button->interactable = c.interactable;
  if (c.pressed) engine::InputQueue::TouchDown(0, {960, 540});
  const auto v = static_cast<std::uint8_t>(c.expected);
  EXPECT_TRUE(Near(At(Frame(), 960, 540), {v, v, v, 255}, 2));
}

INSTANTIATE_TEST_SUITE_P(States, ButtonTint,
                         ::testing::Values(TintCase{"Normal", true, false, 255}, TintCase{"Pressed", true, true, 128},
                                           TintCase{"Disabled", false, false, 64}),
                         [](const ::testing::TestParamInfo<TintCase>& info) { return std::string(info.param.name); });

TEST_F(CanvasRenderTest, PicturesUploadOnceAndAgainWhenReplaced) {
  auto* canvas = MakeCanvas();
  auto* image = MakePanel(canvas->transform(), {0, 0}, {100, 100}, Color::White());
  image->sprite = engine::ui::Sprite::Create(std::make_shared<engine::Image>(4, 4, kRed));
  auto* twin = MakePanel(canvas->transform(), {200, 0}, {100, 100}, Color::White());
  twin->sprite = image->sprite;
  Frame();
  EXPECT_EQ(Stats().textureUploads, 1);
  Frame();
  EXPECT_EQ(Stats().textureUploads, 0);

  image->sprite = engine::ui::Sprite::Create(std::make_shared<engine::Image>(4, 4, kGreen));
  engine::Image screen = Frame();
  EXPECT_EQ(Stats().textureUploads, 1);
  EXPECT_TRUE(Near(At(screen, 960, 540), kGreen));
  EXPECT_TRUE(Near(At(screen, 1160, 540), kRed));
}

TEST_F(CanvasRenderTest, AStillTextIsLaidOutOnceAndNewGlyphsReachTheScreen) {
  auto* canvas = MakeCanvas();
  auto* text = MakeText(canvas->transform(), {0, 0}, {800, 100}, "Ready", 40);
  Frame();
  Frame();
  EXPECT_EQ(Stats().textLayouts, 0);
  EXPECT_EQ(Stats().textureUploads, 0);

  text->text = "Qzxjwv 12345";  // glyphs no earlier test drew at this size
  text->fontSize = 41;
  engine::Image screen = Frame();
  EXPECT_EQ(Stats().textLayouts, 1);
  EXPECT_GE(Stats().textureUploads, 1);
  EXPECT_GT(LitBox(screen).x1 - LitBox(screen).x0, 200);
}

}  // namespace
}  // namespace canvas_test
