#include <gtest/gtest.h>

#include "engine/canvas_renderer/canvas_test_support.h"
#include "engine/ui/sprite.h"

namespace canvas_test {
namespace {

using engine::Color;
using engine::ui::FillMethod;
using engine::ui::ImageType;

// A picture of four colours: corners (8 x 8) red, edges blue, middle green; 32 x 32.
std::shared_ptr<engine::ui::Sprite> SlicedSprite() {
  auto picture = std::make_shared<engine::Image>(32, 32, kGreen);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      bool edgeX = x < 8 || x >= 24, edgeY = y < 8 || y >= 24;
      if (edgeX && edgeY)
        picture->Set(x, y, kRed);
      else if (edgeX || edgeY)
        picture->Set(x, y, kBlue);
    }
  }
  return engine::ui::Sprite::Create(picture, {0, 0, 32, 32}, {8, 8, 8, 8}, "sliced");
}

using PanelPlacement = PerScreenSize;

// A panel 400 x 200 units whose centre sits 300 right of and 100 below the screen's centre, and
// a 100-unit square pinned 20 units inside the top-right corner: both scale with the height.
TEST_P(PanelPlacement, LandsWhereTheReferenceCanvasPutsIt) {
  const int width = this->width(), height = this->height();
  auto* canvas = MakeCanvas();
  MakePanel(canvas->transform(), {300, -100}, {400, 200}, Color(1, 0, 0));
  auto* corner = MakePanel(canvas->transform(), {-20, -20}, {100, 100}, Color(0, 1, 0))->rectTransform();
  corner->SetAnchors({1, 1}, {1, 1});
  corner->pivot = {1, 1};

  engine::Image screen = Frame();
  const float s = static_cast<float>(height) / 1080.0f;
  const float cx = width * 0.5f + 300 * s, cy = height * 0.5f - 100 * s;
  const float left = cx - 200 * s, right = cx + 200 * s, bottom = cy - 100 * s, top = cy + 100 * s;
  auto px = [](float v) { return static_cast<int>(std::floor(v)); };
  EXPECT_TRUE(Near(At(screen, px(cx), px(cy)), kRed));
  EXPECT_TRUE(Near(At(screen, px(left + 2), px(bottom + 2)), kRed));
  EXPECT_TRUE(Near(At(screen, px(right - 2), px(top - 2)), kRed));
  EXPECT_TRUE(Near(At(screen, px(left - 2), px(cy)), kBlack));
  EXPECT_TRUE(Near(At(screen, px(right + 2), px(cy)), kBlack));
  EXPECT_TRUE(Near(At(screen, px(cx), px(top + 2)), kBlack));
  EXPECT_TRUE(Near(At(screen, px(cx), px(bottom - 2)), kBlack));
  // The red area is the panel's area in pixels (edge pixels count by their coverage).
  EXPECT_NEAR(Coverage(screen, 0, 0, width, height, 0) * width * height, 400 * s * 200 * s, 400 * s * 200 * s * 0.01f);

  const float cornerRight = width - 20 * s, cornerTop = height - 20 * s;
  EXPECT_TRUE(Near(At(screen, px(cornerRight - 3), px(cornerTop - 3)), kGreen));
  EXPECT_TRUE(Near(At(screen, px(cornerRight - 97 * s), px(cornerTop - 97 * s)), kGreen));
  EXPECT_TRUE(Near(At(screen, px(cornerRight + 2), px(cornerTop - 10)), kBlack));
  EXPECT_TRUE(Near(At(screen, px(cornerRight - 10), px(cornerTop + 2)), kBlack));
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelPlacement,
                         ::testing::Values(ScreenSize{1920, 1080}, ScreenSize{1280, 720}, ScreenSize{1000, 1000}),
                         ScreenName);

TEST_F(CanvasRenderTest, SlicedSpriteKeepsItsCornersWhileSimpleStretchesThem) {
  auto* canvas = MakeCanvas();
  auto sprite = SlicedSprite();
  auto* sliced = MakePanel(canvas->transform(), {-300, 0}, {320, 160}, Color::White());
  sliced->sprite = sprite;
  sliced->type = ImageType::Sliced;
  auto* simple = MakePanel(canvas->transform(), {300, 0}, {320, 160}, Color::White());
  simple->sprite = sprite;

  engine::Image screen = Frame();
  // Sliced: left edge at 960 - 300 - 160 = 500, bottom at 540 - 80 = 460; corners stay 8 pixels.
  EXPECT_TRUE(Near(At(screen, 503, 463), kRed, 8));
  EXPECT_TRUE(Near(At(screen, 503, 616), kRed, 8));
  EXPECT_TRUE(Near(At(screen, 816, 616), kRed, 8));
  EXPECT_TRUE(Near(At(screen, 520, 463), kBlue, 8));
  EXPECT_TRUE(Near(At(screen, 503, 540), kBlue, 8));
  EXPECT_TRUE(Near(At(screen, 660, 540), kGreen, 8));
  // Simple: the same corner covers a quarter of the sprite's width, 80 pixels.
  EXPECT_TRUE(Near(At(screen, 1100 + 60, 463), kRed, 8));
  EXPECT_TRUE(Near(At(screen, 1100 + 120, 463), kBlue, 8));
}

TEST_F(CanvasRenderTest, SlicedBordersShrinkWhenTheRectangleIsSmallerThanThem) {
  auto* canvas = MakeCanvas();
  auto* sliced = MakePanel(canvas->transform(), {0, 0}, {10, 100}, Color::White());
  sliced->sprite = SlicedSprite();
  sliced->type = ImageType::Sliced;
  engine::Image screen = Frame();
  // 10 units for two 8-pixel borders: each gets 5; no green middle column, no overlap.
  EXPECT_TRUE(Near(At(screen, 957, 540), kBlue, 8));
  EXPECT_TRUE(Near(At(screen, 962, 540), kBlue, 8));
  EXPECT_EQ(LitBox(screen).x1 - LitBox(screen).x0, 10);
}

struct FillCase {
  const char* name;
  FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  float bottomLeft, bottomRight, topLeft, topRight;  // expected coverage of each quadrant
};

class ImageFill : public CanvasRenderTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFill, CoversTheFilledPartOfItsRectangle) {
  const FillCase& c = GetParam();
  auto* canvas = MakeCanvas();
  auto* image = MakePanel(canvas->transform(), {0, 0}, {200, 200}, Color::White());
  image->type = ImageType::Filled;
  image->fillMethod = c.method;
  image->fillOrigin = c.origin;
  image->fillClockwise = c.clockwise;
  image->fillAmount = c.amount;
  engine::Image screen = Frame();
  // The image spans 860..1060 by 440..640.
  EXPECT_NEAR(Coverage(screen, 860, 440, 960, 540), c.bottomLeft, 0.02f) << "bottom left";
  EXPECT_NEAR(Coverage(screen, 960, 440, 1060, 540), c.bottomRight, 0.02f) << "bottom right";
  EXPECT_NEAR(Coverage(screen, 860, 540, 960, 640), c.topLeft, 0.02f) << "top left";
  EXPECT_NEAR(Coverage(screen, 960, 540, 1060, 640), c.topRight, 0.02f) << "top right";
  EXPECT_NEAR(Coverage(screen, 0, 0, 1920, 1080) * 1920 * 1080, 200 * 200 * c.amount, 200 * 200 * 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFill,
    ::testing::Values(FillCase{"RadialTopClockwiseQuarter", FillMethod::Radial360, 2, true, 0.25f, 0, 0, 0, 1},
                      FillCase{"RadialTopCounterClockwiseQuarter", FillMethod::Radial360, 2, false, 0.25f, 0, 0, 1, 0},
                      FillCase{"RadialBottomClockwiseQuarter", FillMethod::Radial360, 0, true, 0.25f, 1, 0, 0, 0},
                      FillCase{"RadialRightClockwiseHalf", FillMethod::Radial360, 1, true, 0.5f, 1, 1, 0, 0},
                      FillCase{"RadialLeftClockwiseEighth", FillMethod::Radial360, 3, true, 0.125f, 0, 0, 0.5f, 0},
                      FillCase{"RadialTopThreeQuarters", FillMethod::Radial360, 2, true, 0.75f, 1, 1, 0, 1},
                      FillCase{"HorizontalFromLeft", FillMethod::Horizontal, 0, true, 0.25f, 0.5f, 0, 0.5f, 0},
                      FillCase{"HorizontalFromRight", FillMethod::Horizontal, 1, true, 0.75f, 0.5f, 1, 0.5f, 1},
                      FillCase{"VerticalFromTop", FillMethod::Vertical, 1, true, 0.25f, 0, 0, 0.5f, 0.5f},
                      FillCase{"Empty", FillMethod::Radial360, 0, true, 0.0f, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST_F(CanvasRenderTest, HorizontalFillShowsTheFilledPartOfTheSprite) {
  auto* canvas = MakeCanvas();
  auto* image = MakePanel(canvas->transform(), {0, 0}, {320, 320}, Color::White());
  image->sprite = SlicedSprite();
  image->type = ImageType::Filled;
  image->fillMethod = FillMethod::Horizontal;
  image->fillAmount = 0.5f;
  engine::Image screen = Frame();
  // Left half of the picture: red corner, blue edge, green middle up to the cut at x = 960.
  EXPECT_TRUE(Near(At(screen, 820, 390), kRed, 8));
  EXPECT_TRUE(Near(At(screen, 955, 390), kBlue, 8));
  EXPECT_TRUE(Near(At(screen, 955, 540), kGreen, 8));
  EXPECT_TRUE(Near(At(screen, 965, 540), kBlack, 8));
}

TEST_F(CanvasRenderTest, PreservedAspectFitsTheSpriteInsideTheRectangle) {
  auto* canvas = MakeCanvas();
  auto* image = MakePanel(canvas->transform(), {0, 0}, {400, 200}, Color::White());
  image->sprite = engine::ui::Sprite::Create(std::make_shared<engine::Image>(16, 16, kWhite));
  image->preserveAspect = true;
  PixelBox box = LitBox(Frame());
  EXPECT_EQ(box.x0, 860);
  EXPECT_EQ(box.x1, 1060);
  EXPECT_EQ(box.y0, 440);
  EXPECT_EQ(box.y1, 640);
}

TEST_F(CanvasRenderTest, SpriteAtItsNativeSizeShowsItsTexelsOneToOne) {
  auto picture = std::make_shared<engine::Image>(8, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) picture->Set(x, y, (x + y) % 2 ? kRed : kBlue);
  }
  auto* canvas = MakeCanvas();
  auto* image = MakePanel(canvas->transform(), {0, 0}, {10, 10}, Color::White());
  image->sprite = engine::ui::Sprite::Create(picture);
  image->SetNativeSize();
  engine::Image screen = Frame();
  // The picture's top-left texel lands on the pixel right of and below the centre line.
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_TRUE(Near(screen.At(956 + x, 536 + y), picture->At(x, y), 1)) << x << ", " << y;
    }
  }
  EXPECT_TRUE(Near(screen.At(955, 540), kBlack, 1));
}

TEST_F(CanvasRenderTest, RoundedPanelCutsItsCornersSmoothly) {
  auto* canvas = MakeCanvas();
  auto* panel = MakePanel(canvas->transform(), {0, 0}, {300, 200}, Color::White());
  panel->cornerRadius = 40;
  engine::Image screen = Frame();
  // The panel spans 810..1110 by 440..640.
  EXPECT_TRUE(Near(At(screen, 812, 442), kBlack));
  EXPECT_TRUE(Near(At(screen, 811, 540), kWhite));
  EXPECT_TRUE(Near(At(screen, 960, 638), kWhite));
  EXPECT_TRUE(Near(At(screen, 850, 480), kWhite));  // the corner arc's centre
  int partial = 0;
  for (int y = 440; y < 480; ++y) {
    for (int x = 810; x < 850; ++x) partial += At(screen, x, y).r > 30 && At(screen, x, y).r < 225;
  }
  EXPECT_GT(partial, 30) << "the arc is anti-aliased";
  EXPECT_NEAR(Coverage(screen, 810, 440, 850, 480), 0.25f * engine::mathf::Pi, 0.02f);  // a quarter disc
}

TEST_F(CanvasRenderTest, EdgesBetweenPixelsCoverThemByTheirShare) {
  auto* canvas = MakeCanvas();
  // 100.5 .. 300.5 wide, 100.25 .. 200.25 tall, from the bottom-left corner.
  auto* panel = MakePanel(canvas->transform(), {0, 0}, {200, 100}, Color::White())->rectTransform();
  panel->SetAnchors({0, 0}, {0, 0});
  panel->pivot = {0, 0};
  panel->setAnchoredPosition({100.5f, 100.25f});
  engine::Image screen = Frame();
  EXPECT_TRUE(Near(At(screen, 100, 150), {128, 128, 128, 255}, 4));
  EXPECT_TRUE(Near(At(screen, 300, 150), {128, 128, 128, 255}, 4));
  EXPECT_TRUE(Near(At(screen, 101, 150), kWhite));
  EXPECT_TRUE(Near(At(screen, 200, 100), {191, 191, 191, 255}, 4));
  EXPECT_TRUE(Near(At(screen, 200, 200), {64, 64, 64, 255}, 4));
}

TEST_F(CanvasRenderTest, RotatedPanelKeepsItsAreaAndSmoothEdges) {
  auto* canvas = MakeCanvas();
  auto* panel = MakePanel(canvas->transform(), {0, 0}, {200, 200}, Color::White())->rectTransform();
  panel->setLocalEulerAngles({0, 0, 30});
  engine::Image screen = Frame();
  EXPECT_TRUE(Near(At(screen, 960, 540), kWhite));
  EXPECT_NEAR(Coverage(screen, 760, 340, 1160, 740) * 400 * 400, 200 * 200, 200 * 200 * 0.005f);
  int partial = 0;
  for (int y = 340; y < 740; ++y) {
    for (int x = 760; x < 1160; ++x) partial += At(screen, x, y).r > 30 && At(screen, x, y).r < 225;
  }
  EXPECT_GT(partial, 400) << "about one partly covered pixel per pixel of edge";
}

}  // namespace
}  // namespace canvas_test
