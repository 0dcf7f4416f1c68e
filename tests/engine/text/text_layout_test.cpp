#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text_painter.h"
#include "text_test_support.h"

namespace engine {
namespace {

using testing::InkBounds;
using testing::WithFonts;

class TextLayoutTest : public WithFonts {
 protected:
  TextLayout LayOut(std::string_view text, TextLayoutSettings s) { return LayOutText(text, regular(), atlas, s); }

  // Quads grouped by line (the same bottom edge of the line box), top line first.
  std::vector<std::vector<GlyphQuad>> Lines(const TextLayout& layout, float lineStep) {
    std::map<int, std::vector<GlyphQuad>, std::greater<>> byLine;
    const float top = layout.bounds.yMax();
    for (const GlyphQuad& q : layout.quads) {
      byLine[static_cast<int>(std::floor((top - q.max.y) / lineStep + 0.5f))].push_back(q);
    }
    std::vector<std::vector<GlyphQuad>> lines;
    for (auto it = byLine.rbegin(); it != byLine.rend(); ++it) lines.push_back(it->second);
    return lines;
  }

  GlyphAtlas atlas{512};
};

struct AlignCase {
  HorizontalAlignment h;
  VerticalAlignment v;
};

std::string AlignName(const ::testing::TestParamInfo<AlignCase>& info) {
  static const char* const horizontal[] = {"Left", "Center", "Right"};
  static const char* const vertical[] = {"Upper", "Middle", "Lower"};
  return std::string(vertical[static_cast<int>(info.param.v)]) + horizontal[static_cast<int>(info.param.h)];
}

class Alignment : public TextLayoutTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(Alignment, PlacesBlockAndInkAtTheChosenSides) {
  const auto [h, v] = GetParam();
  TextLayoutSettings s;
  s.rect = {100, 50, 600, 200};
  s.fontSize = 40;
  s.horizontal = h;
  s.vertical = v;
  const TextLayout layout = LayOut("Hamburgefonstiv", s);
  const TextRect ink = InkBounds(layout);
  const TextRect& b = layout.bounds;
  ASSERT_EQ(layout.lineCount, 1);
  ASSERT_EQ(layout.quads.size(), 15u);

  // The block sits where the alignment says, within the one-pixel snap.
  const float blockX[] = {s.rect.x, s.rect.x + (s.rect.width - b.width) / 2, s.rect.xMax() - b.width};
  const float blockY[] = {s.rect.yMax() - b.height, s.rect.y + (s.rect.height - b.height) / 2, s.rect.y};
  EXPECT_NEAR(b.x, blockX[static_cast<int>(h)], 0.51f);
  EXPECT_NEAR(b.y, blockY[static_cast<int>(v)], 0.51f);

  // The ink stays inside the rectangle and hugs the chosen sides.
  EXPECT_GE(ink.x, s.rect.x);
  EXPECT_LE(ink.xMax(), s.rect.xMax());
  EXPECT_GE(ink.y, s.rect.y);
  EXPECT_LE(ink.yMax(), s.rect.yMax());
  const float size = s.fontSize;
  switch (h) {
    case HorizontalAlignment::Left: EXPECT_LT(ink.x - s.rect.x, 0.15f * size); break;
    case HorizontalAlignment::Center: EXPECT_NEAR(ink.x + ink.width / 2, s.rect.x + s.rect.width / 2, 0.1f * size); break;
    case HorizontalAlignment::Right: EXPECT_LT(s.rect.xMax() - ink.xMax(), 0.15f * size); break;
  }
  switch (v) {
    case VerticalAlignment::Upper: EXPECT_LT(s.rect.yMax() - ink.yMax(), 0.3f * size); break;
    case VerticalAlignment::Middle: EXPECT_NEAR(ink.y + ink.height / 2, s.rect.y + s.rect.height / 2, 0.1f * size); break;
    case VerticalAlignment::Lower: EXPECT_LT(ink.y - s.rect.y, 0.1f * size); break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    NineWays, Alignment,
    ::testing::Values(AlignCase{HorizontalAlignment::Left, VerticalAlignment::Upper},
                      AlignCase{HorizontalAlignment::Center, VerticalAlignment::Upper},
                      AlignCase{HorizontalAlignment::Right, VerticalAlignment::Upper},
                      AlignCase{HorizontalAlignment::Left, VerticalAlignment::Middle},
                      AlignCase{HorizontalAlignment::Center, VerticalAlignment::Middle},
                      AlignCase{HorizontalAlignment::Right, VerticalAlignment::Middle},
                      AlignCase{HorizontalAlignment::Left, VerticalAlignment::Lower},
                      AlignCase{HorizontalAlignment::Center, VerticalAlignment::Lower},
                      AlignCase{HorizontalAlignment::Right, VerticalAlignment::Lower}),
    AlignName);

TEST_F(TextLayoutTest, WrapBreaksAtSpacesAndKeepsEveryLineInside) {
  const std::string text = "Park the car inside the marked bay without touching anything";
  TextLayoutSettings s;
  s.rect = {0, 0, 300, 1000};
  s.fontSize = 30;
  const TextLayout layout = LayOut(text, s);
  ASSERT_GT(layout.lineCount, 2);
  const auto lines = Lines(layout, regular().LineHeight() * layout.fontSize);
  ASSERT_EQ(static_cast<int>(lines.size()), layout.lineCount);
  std::uint32_t previous = 0;
  for (const auto& line : lines) {
    // Each line starts a word, and the words come in the text's order.
    const std::uint32_t start = line.front().sourceOffset;
    EXPECT_TRUE(start == 0 || text[start - 1] == ' ') << "line starts inside a word at " << start;
    EXPECT_GE(start, previous);
    previous = start;
    EXPECT_LE(line.back().max.x, s.rect.xMax() + 0.5f);
  }
  const std::size_t letters = static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return c != ' '; }));
  EXPECT_EQ(layout.quads.size(), letters);
  // Without wrapping the same text is one long line.
  s.wrap = false;
  const TextLayout single = LayOut(text, s);
  EXPECT_EQ(single.lineCount, 1);
  EXPECT_GT(single.size.x, s.rect.width);
  EXPECT_FALSE(single.fits);
}

TEST_F(TextLayoutTest, WordWiderThanTheLineIsCutBetweenLetters) {
  TextLayoutSettings s;
  s.rect = {0, 0, 120, 500};
  s.fontSize = 30;
  const TextLayout layout = LayOut("Kilometre", s);
  EXPECT_GT(layout.lineCount, 1);
  EXPECT_LE(InkBounds(layout).xMax(), s.rect.xMax() + 0.5f);
  EXPECT_EQ(layout.quads.size(), 9u);
}

TEST_F(TextLayoutTest, LineBreaksAndSpacingSetTheBlockHeight) {
  TextLayoutSettings s;
  s.rect = {0, 0, 800, 800};
  s.fontSize = 40;
  const float lineHeight = regular().LineHeight() * 40;
  const float box = (regular().Ascender() - regular().Descender()) * 40;
  EXPECT_NEAR(LayOut("Bir\nİki\nÜç", s).size.y, box + 2 * lineHeight, 0.01f);
  s.lineSpacing = 1.5f;
  EXPECT_NEAR(LayOut("Bir\nİki\nÜç", s).size.y, box + 2 * 1.5f * lineHeight, 0.01f);
  EXPECT_EQ(LayOut("a\n\nb", s).lineCount, 3);
  const TextLayout empty = LayOut("", s);
  EXPECT_EQ(empty.lineCount, 0);
  EXPECT_TRUE(empty.quads.empty());
}

TEST_F(TextLayoutTest, MeasuredWidthGrowsWithText) {
  const std::string text = "Sürüş yeteneği: Çaylak → Usta";
  float previous = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t next = i;
    do ++next; while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80);
    if (text[i] != ' ') {
      const float width = MeasureText(text.substr(0, next), regular(), 32).x;
      EXPECT_GT(width, previous) << text.substr(0, next);
      previous = width;
    }
    i = next;
  }
  // Measuring and laying out agree, and the measure scales with the size.
  TextLayoutSettings s;
  s.rect = {0, 0, 2000, 100};
  s.fontSize = 32;
  s.wrap = false;
  EXPECT_NEAR(LayOut(text, s).size.x, previous, 0.01f);
  EXPECT_NEAR(MeasureText(text, regular(), 64).x, 2 * previous, 0.01f);
}

TEST_F(TextLayoutTest, BestFitShrinksALongLabelIntoItsRect) {
  TextLayoutSettings s;
  s.rect = {10, 10, 320, 70};
  s.fontSize = 60;
  s.minFontSize = 12;
  s.wrap = false;
  s.overflow = TextOverflow::BestFit;
  s.horizontal = HorizontalAlignment::Center;
  s.vertical = VerticalAlignment::Middle;
  const TextLayout layout = LayOut("TÜM PARÇALARIN KİLİDİNİ AÇ", s);
  EXPECT_TRUE(layout.fits);
  EXPECT_LT(layout.fontSize, 60);
  EXPECT_GE(layout.fontSize, 12);
  const TextRect ink = InkBounds(layout);
  EXPECT_GE(ink.x, s.rect.x);
  EXPECT_LE(ink.xMax(), s.rect.xMax());
  // The largest size that fits: one pixel more would not.
  EXPECT_GT(MeasureText("TÜM PARÇALARIN KİLİDİNİ AÇ", regular(), layout.fontSize + 1).x, s.rect.width);

  // A label that fits keeps its size.
  EXPECT_EQ(LayOut("OK", s).fontSize, 60);
}

TEST_F(TextLayoutTest, BestFitWithWrapShrinksRatherThanCutWords) {
  TextLayoutSettings s;
  s.rect = {0, 0, 260, 120};
  s.fontSize = 64;
  s.minFontSize = 8;
  s.overflow = TextOverflow::BestFit;
  const TextLayout layout = LayOut("Yeni seviyenin kilidi açıldı", s);
  EXPECT_TRUE(layout.fits);
  EXPECT_GT(layout.lineCount, 1);
  for (const auto& line : Lines(layout, regular().LineHeight() * layout.fontSize)) {
    const std::uint32_t start = line.front().sourceOffset;
    EXPECT_TRUE(start == 0 || std::string_view("Yeni seviyenin kilidi açıldı")[start - 1] == ' ');
  }
  // Nothing can fit: the smallest size is used and the layout says so.
  s.rect = {0, 0, 5, 5};
  const TextLayout tiny = LayOut("Yeni seviyenin kilidi açıldı", s);
  EXPECT_FALSE(tiny.fits);
  EXPECT_EQ(tiny.fontSize, 8);
}

TEST_F(TextLayoutTest, PixelsPerUnitRendersFinerGlyphsAtTheSameLayoutSize) {
  TextLayoutSettings s;
  s.rect = {0, 0, 400, 100};
  s.fontSize = 30;
  const TextLayout coarse = LayOut("Garaj", s);
  s.pixelsPerUnit = 2;
  const TextLayout fine = LayOut("Garaj", s);
  EXPECT_EQ(coarse.pixelSize, 30);
  EXPECT_EQ(fine.pixelSize, 60);
  EXPECT_NEAR(fine.size.x, coarse.size.x, 0.01f);
  EXPECT_NEAR(InkBounds(fine).width, InkBounds(coarse).width, 1.0f);
}

TEST_F(TextLayoutTest, InvalidBytesShowTheReplacementGlyph) {
  TextLayoutSettings s;
  s.rect = {0, 0, 400, 100};
  const TextLayout broken = LayOut("A\xFF" "B", s);
  const TextLayout replacement = LayOut("\xEF\xBF\xBD", s);
  ASSERT_EQ(broken.quads.size(), 3u);
  ASSERT_EQ(replacement.quads.size(), 1u);
  EXPECT_EQ(broken.quads[1].uvMin, replacement.quads[0].uvMin);
  EXPECT_EQ(broken.quads[1].sourceOffset, 1u);
  EXPECT_EQ(broken.quads[2].sourceOffset, 2u);
}

TEST_F(TextLayoutTest, PaintedTextCoversItsQuadsInTheTint) {
  TextLayoutSettings s;
  s.rect = {0, 0, 200, 60};
  s.fontSize = 40;
  s.horizontal = HorizontalAlignment::Center;
  s.vertical = VerticalAlignment::Middle;
  const TextLayout layout = LayOut("\xEF\x80\x8C Ş", s);  // check icon, space, S cedilla
  Image canvas(200, 60, {0, 0, 0, 255});
  PaintText(canvas, layout, atlas, Color::FromBytes(255, 200, 0));
  int lit = 0, leftHalf = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 200; ++x) {
      const Rgba8 p = canvas.At(x, y);
      EXPECT_EQ(p.b, 0);
      if (p.r == 255 && p.g == 200) {
        ++lit;
        leftHalf += x < 100;
      }
    }
  }
  EXPECT_GT(lit, 200);
  EXPECT_GT(leftHalf, lit / 4);  // the icon lands left of the centre, the letter right of it
  EXPECT_LT(leftHalf, lit * 3 / 4);
}

}  // namespace
}  // namespace engine
