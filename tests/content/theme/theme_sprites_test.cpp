#include "content/theme/theme_sprites.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "content/theme/flag_painter.h"
#include "content/theme/icons.h"
#include "content/theme/panel_painter.h"
#include "content/theme/symbol_painter.h"
#include "engine/text/font.h"
#include "engine/text/font_paths.h"

namespace content::theme {
namespace {

using engine::Color;
using engine::Image;
using engine::Rgba8;

// The pixel at a fraction of the picture's width and height (0..1 from the top-left corner).
Rgba8 At(const Image& image, float fx, float fy) {
  return image.At(std::min(static_cast<int>(fx * static_cast<float>(image.Width())), image.Width() - 1),
                  std::min(static_cast<int>(fy * static_cast<float>(image.Height())), image.Height() - 1));
}

bool Near(Rgba8 a, Rgba8 b, int tolerance = 2) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

Rgba8 Opaque(const Color& c) {
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), 255};
}

struct PanelCase {
  const char* name;
  PanelStyle style;
};

PanelStyle Style(float radius, float border, float lip, float shadow) {
  PanelStyle s;
  s.cornerRadius = radius;
  s.fillTop = s.fillBottom = Color::FromBytes(40, 80, 160);
  s.borderWidth = border;
  s.border = Color::White();
  s.lipHeight = lip;
  s.lip = Color::FromBytes(20, 40, 80);
  s.shadowBlur = shadow;
  s.shadowOffset = shadow / 3;
  return s;
}

class PanelShapes : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PanelShapes, CornersAreTransparentAndTheMiddleIsSolid) {
  const PanelStyle& style = GetParam().style;
  const SlicedPicture p = PaintPanel(style);
  const Image& img = p.image;
  const int left = static_cast<int>(p.padding.x), top = static_cast<int>(p.padding.w);
  const int right = img.Width() - 1 - static_cast<int>(p.padding.z);
  const int bottom = img.Height() - 1 - static_cast<int>(p.padding.y);
  // The shape's own corner pixels lie outside the rounding (a shadow may show faintly there).
  for (auto [x, y] : {std::pair{left, top}, {right, top}, {left, bottom}, {right, bottom}}) {
    EXPECT_LT(img.At(x, y).a, 100) << x << "," << y;
  }
  // Edge midpoints and the centre are covered; the centre shows the fill.
  EXPECT_EQ(img.At((left + right) / 2, top).a, 255);
  EXPECT_EQ(img.At(left, (top + bottom) / 2).a, 255);
  EXPECT_EQ(img.At((left + right) / 2, (top + bottom) / 2), Opaque(style.fillTop));
  if (style.borderWidth > 0) {
    EXPECT_EQ(img.At(left, (top + bottom) / 2), Opaque(style.border));
  }
  if (style.lipHeight > 0) {
    EXPECT_TRUE(Near(img.At((left + right) / 2, bottom - 1), Opaque(style.lip), 3));
  }
  // The rounding is anti-aliased: some pixel along the top-left arc is partly covered.
  bool partial = false;
  for (int k = 0; k < static_cast<int>(style.cornerRadius); ++k) {
    const int a = img.At(left + k, top + k).a;
    partial |= a > 20 && a < 235;
  }
  EXPECT_TRUE(partial);
}

TEST_P(PanelShapes, BordersSliceIntoStretchableMiddle) {
  const SlicedPicture p = PaintPanel(GetParam().style);
  const Image& img = p.image;
  const int l = static_cast<int>(p.border.x), b = static_cast<int>(p.border.y);
  const int r = static_cast<int>(p.border.z), t = static_cast<int>(p.border.w);
  ASSERT_GT(img.Width() - l - r, 0);
  ASSERT_GT(img.Height() - t - b, 0);
  EXPECT_GE(l, static_cast<int>(GetParam().style.cornerRadius + p.padding.x));
  EXPECT_GE(t, static_cast<int>(GetParam().style.cornerRadius + p.padding.w));
  // Every column of the middle slice is the same, so stretching it sideways changes nothing;
  // rows of the middle slice differ only by the gentle fill gradient.
  for (int y = 0; y < img.Height(); ++y) {
    for (int x = l; x < img.Width() - r; ++x) ASSERT_EQ(img.At(x, y), img.At(l, y)) << x << "," << y;
  }
  for (int y = t; y < img.Height() - b; ++y) {
    for (int x = 0; x < img.Width(); ++x) ASSERT_TRUE(Near(img.At(x, y), img.At(x, t), 4)) << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Styles, PanelShapes,
                         ::testing::Values(PanelCase{"Plain", Style(16, 0, 0, 0)},
                                           PanelCase{"Bordered", Style(30, 3, 0, 0)},
                                           PanelCase{"Raised", Style(40, 0, 7, 0)},
                                           PanelCase{"Shadowed", Style(24, 2, 0, 18)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PanelShadow, FallsBelowTheShapeAndFadesOut) {
  const SlicedPicture p = PaintPanel(Style(20, 0, 0, 24));
  const Image& img = p.image;
  ASSERT_GT(p.padding.y, p.padding.w);  // offset downwards
  const int cx = img.Width() / 2;
  const int below = img.Height() - static_cast<int>(p.padding.y) + 4;
  EXPECT_GT(img.At(cx, below).a, 20);
  EXPECT_LT(img.At(cx, below).a, 200);
  EXPECT_EQ(img.At(cx, img.Height() - 1).a, 0);
  EXPECT_EQ(img.At(0, 0).a, 0);
}

TEST(Symbols, CoverTheirShapesAndNothingElse) {
  const Image circle = PaintCircle(100);
  EXPECT_EQ(At(circle, 0.5f, 0.5f), (Rgba8{255, 255, 255, 255}));
  EXPECT_EQ(At(circle, 0.0f, 0.0f).a, 0);
  EXPECT_EQ(At(circle, 0.5f, 0.01f).a, 255);

  const Image ring = PaintRing(100, 8);
  EXPECT_EQ(At(ring, 0.5f, 0.5f).a, 0);
  EXPECT_EQ(At(ring, 0.5f, 0.04f).a, 255);

  const Image check = PaintCheckMark(96);
  EXPECT_EQ(At(check, 0.40f, 0.75f).a, 255);  // the corner of the tick
  EXPECT_EQ(At(check, 0.84f, 0.27f).a, 255);  // its long arm's end
  EXPECT_EQ(At(check, 0.75f, 0.75f).a, 0);
  EXPECT_EQ(At(check, 0.2f, 0.2f).a, 0);

  const Image lock = PaintLock(96);
  EXPECT_EQ(At(lock, 0.25f, 0.85f).a, 255);  // body
  EXPECT_EQ(At(lock, 0.5f, 0.17f).a, 255);   // top of the shackle
  EXPECT_EQ(At(lock, 0.5f, 0.30f).a, 0);     // inside the shackle
  EXPECT_EQ(At(lock, 0.5f, 0.64f).a, 0);     // key hole
  EXPECT_EQ(At(lock, 0.05f, 0.2f).a, 0);
}

// A pixel of a flag picked in the units its construction uses.
struct KeyPixel {
  float x, y;
  Rgba8 expected;
  const char* what;
};

void ExpectKeyPixels(const Image& flag, float pixelsPerUnit, std::initializer_list<KeyPixel> pixels) {
  for (const KeyPixel& k : pixels) {
    EXPECT_EQ(flag.At(static_cast<int>(k.x * pixelsPerUnit), static_cast<int>(k.y * pixelsPerUnit)), k.expected)
        << k.what << " at " << k.x << "," << k.y;
  }
}

constexpr Rgba8 kWhite{255, 255, 255, 255};

TEST(Flags, TurkishFlagFollowsItsConstruction) {
  // In units of the hoist width G = 300 pixels.
  const Image flag = PaintTurkishFlag(300);
  ASSERT_EQ(flag.Width(), 450);
  const Rgba8 red = Opaque(flag_colors::kTurkishRed);
  ExpectKeyPixels(flag, 300, {{0.1f, 0.1f, red, "field"},
                              {1.4f, 0.9f, red, "field at the fly"},
                              {0.28f, 0.5f, kWhite, "crescent's thick middle"},
                              {0.5f, 0.27f, kWhite, "crescent's upper arm"},
                              {0.56f, 0.5f, red, "inner circle"},
                              {0.82f, 0.5f, kWhite, "star's centre"},
                              {0.73f, 0.5f, kWhite, "star's point aimed at the hoist"},
                              {0.82f, 0.39f, red, "between two points"},
                              {0.96f, 0.5f, red, "past the star"}});
  EXPECT_EQ(flag.At(0, 0).a, 0);  // rounded corner
}

TEST(Flags, UnionFlagCrossesAndCounterchangedSaltire) {
  // On its 60 x 30 construction grid, 10 pixels per unit.
  const Image flag = PaintEnglishFlag(300);
  ASSERT_EQ(flag.Width(), 600);
  const Rgba8 red = Opaque(flag_colors::kUnionRed), blue = Opaque(flag_colors::kUnionBlue);
  // St Patrick's red lies beside St Andrew's centre line like the blades of a pinwheel: below
  // it in the upper hoist quarter, above it in the upper fly quarter, and turned half round in
  // the lower quarters.
  ExpectKeyPixels(flag, 10, {{30, 15, red, "centre"},
                             {30, 2, red, "St George's cross"},
                             {26, 2, kWhite, "the cross's white edge"},
                             {10, 9, blue, "field"},
                             {10, 5.8f, red, "upper hoist, below the line"},
                             {10, 4.2f, kWhite, "upper hoist, above the line"},
                             {50, 4.2f, red, "upper fly, above the line"},
                             {50, 5.8f, kWhite, "upper fly, below the line"},
                             {50, 24.2f, red, "lower fly, above the line"},
                             {50, 25.8f, kWhite, "lower fly, below the line"},
                             {10, 25.8f, red, "lower hoist, below the line"},
                             {10, 24.2f, kWhite, "lower hoist, above the line"}});
}

TEST(ThemeSpriteSet, EverySpriteIsPaintedAndSlicedSpritesHaveBorders) {
  const ThemeSprites& sprites = ThemeSprites::Get();
  for (int i = 0; i < kThemeSpriteCount; ++i) {
    const auto& sprite = sprites.Sprite(static_cast<ThemeSprite>(i));
    ASSERT_TRUE(sprite && sprite->texture) << i;
    EXPECT_FALSE(sprite->texture->Empty()) << sprite->name;
    EXPECT_EQ(sprite->rect.width, static_cast<float>(sprite->texture->Width())) << sprite->name;
    EXPECT_LT(sprite->border.x + sprite->border.z, sprite->rect.width) << sprite->name;
    EXPECT_LT(sprite->border.y + sprite->border.w, sprite->rect.height) << sprite->name;
  }
  for (ThemeSprite sliced : {ThemeSprite::Panel, ThemeSprite::Card, ThemeSprite::Button, ThemeSprite::ButtonSquare,
                             ThemeSprite::ProgressTrack}) {
    const auto& border = sprites.Sprite(sliced)->border;
    EXPECT_GT(std::min({border.x, border.y, border.z, border.w}), 8.0f) << sprites.Sprite(sliced)->name;
  }
  EXPECT_EQ(&sprites, &ThemeSprites::Get());
}

TEST(ThemeIcons, EveryIconExistsInTheIconFont) {
  auto font = engine::Font::Load(engine::BundledFontPath(engine::BundledFont::Icons));
  ASSERT_TRUE(font);
  using namespace icons;
  for (char32_t icon : {kPlay, kPlayCircle, kPause, kRefresh, kHome, kArrowLeft, kChevronLeft, kChevronRight, kClose,
                        kPowerOff, kInfoCircle, kCog, kCogs, kMusic, kVolumeUp, kVolumeOff, kGamepad, kSteeringWheel,
                        kArrows, kMobile, kSliders, kGlobe, kLanguage, kCar, kWrench, kPaintBrush, kTint, kImage, kTrash,
                        kUndo, kPlus, kMinus, kTachometer, kRoad, kFlagCheckered, kClock, kPlane, kBuilding, kTrophy,
                        kStar, kStarEmpty, kGift, kMoney, kShoppingCart, kCheck, kCheckCircle, kLock, kUnlock, kFacebook,
                        kInstagram, kYoutubePlay, kAndroid}) {
    EXPECT_TRUE(font->HasCodePoint(icon)) << std::hex << static_cast<int>(icon);
  }
  EXPECT_EQ(IconText(kPlay), "\xEF\x81\x8B");
}

}  // namespace
}  // namespace content::theme
