#include "engine/text/font.h"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/platform/files.h"
#include "engine/text/font_catalog.h"
#include "engine/text/text_layout.h"
#include "engine/core/utf8.h"
#include "text_test_support.h"

namespace engine {
namespace {

using testing::BundledFonts;
using testing::ErrorCount;
using testing::WithFonts;

TEST(FontLoad, BadSourcesGiveNothingAndAnError) {
  auto real = files::ReadBytes(BundledFontPath(BundledFont::Regular));
  ASSERT_TRUE(real);
  std::vector<std::uint8_t> truncated(real->begin(), real->begin() + 200);
  std::vector<std::uint8_t> garbage(4096);
  std::iota(garbage.begin(), garbage.end(), std::uint8_t{7});

  ErrorCount log;
  EXPECT_EQ(Font::Load("/no/such/folder/Missing.ttf"), nullptr);
  EXPECT_EQ(Font::FromMemory({}, "empty"), nullptr);
  EXPECT_EQ(Font::FromMemory(garbage, "garbage"), nullptr);
  EXPECT_EQ(Font::FromMemory(truncated, "truncated"), nullptr);
  EXPECT_EQ(log.errors, 4);
}

TEST(FontLoad, CatalogReportsMissingFacesAndKeepsWorking) {
  ErrorCount log;
  FontCatalog catalog;
  EXPECT_FALSE(catalog.LoadBundled("/no/such/folder"));
  EXPECT_EQ(catalog.Find(""), nullptr);
  EXPECT_EQ(log.errors, 3);
}

class FontFaces : public WithFonts {};

TEST_F(FontFaces, EveryTurkishLetterHasItsOwnGlyph) {
  for (const Font* face : {fonts.regular.get(), fonts.bold.get()}) {
    for (char32_t cp : std::u32string(U"ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZabcçdefgğhıijklmnoöprsştuüvyz")) {
      EXPECT_TRUE(face->HasCodePoint(cp)) << face->Name() << " U+" << std::hex << static_cast<int>(cp);
      EXPECT_EQ(face->Glyph(cp).face, face);
    }
  }
}

TEST_F(FontFaces, DistinctLettersGetDistinctGlyphs) {
  const Font& f = regular();
  EXPECT_NE(f.Glyph(U'i').index, f.Glyph(U'ı').index);
  EXPECT_NE(f.Glyph(U'I').index, f.Glyph(U'İ').index);
  EXPECT_NE(f.Glyph(U's').index, f.Glyph(U'ş').index);
  EXPECT_GT(f.Glyph(U'W').advance, f.Glyph(U'i').advance);
}

TEST_F(FontFaces, IconsComeFromTheFallbackFace) {
  const GlyphMetrics& play = regular().Glyph(0xF04B);
  EXPECT_EQ(play.face, fonts.icons.get());
  EXPECT_NE(play.index, 0u);
  EXPECT_GT(play.advance, 0.5f);
  // DejaVu has a glyph of its own at U+F001 (music in Font Awesome); the icon face wins.
  ASSERT_TRUE(regular().HasCodePoint(0xF001));
  EXPECT_EQ(regular().Glyph(0xF001).face, fonts.icons.get());
  // Outside the private-use area the text face keeps its own glyphs.
  EXPECT_EQ(regular().Glyph(U'A').face, fonts.regular.get());
}

TEST_F(FontFaces, UnknownCodePointShowsReplacementGlyph) {
  // Neither DejaVu Sans nor Font Awesome covers this CJK ideograph.
  const GlyphMetrics& missing = regular().Glyph(0x4E2D);
  EXPECT_EQ(missing.face, fonts.regular.get());
  EXPECT_EQ(missing.index, regular().Glyph(kReplacementCharacter).index);
  EXPECT_NE(missing.index, 0u);
}

TEST_F(FontFaces, KerningPullsPairsTogether) {
  const Font& f = regular();
  ASSERT_TRUE(f.HasKerning());
  EXPECT_LT(f.Kerning(f.Glyph(U'A'), f.Glyph(U'V')), 0.0f);
  EXPECT_EQ(f.Kerning(f.Glyph(U'A'), f.Glyph(0xF04B)), 0.0f);  // different faces never kern
  const float pair = MeasureText("AV", f, 100).x;
  EXPECT_LT(pair, MeasureText("A", f, 100).x + MeasureText("V", f, 100).x - 1.0f);
}

TEST_F(FontFaces, MetricsDescribeAUsableLineBox) {
  for (const Font* face : {fonts.regular.get(), fonts.icons.get()}) {
    EXPECT_GT(face->Ascender(), 0.5f);
    EXPECT_LT(face->Descender(), 0.0f);
    EXPECT_GE(face->LineHeight(), face->Ascender() - face->Descender() - 1e-4f);
  }
}

TEST_F(FontFaces, RasterizedGlyphScalesWithPixelSize) {
  const Font& f = regular();
  auto small = f.Rasterize(f.Glyph(U'Ğ').index, 24);
  auto large = f.Rasterize(f.Glyph(U'Ğ').index, 96);
  ASSERT_TRUE(small && large);
  EXPECT_NEAR(large->height, small->height * 4, 8);  // hinting rounds the small one
  // The breve rises above the cap height: the top sits near the ascender.
  EXPECT_GT(large->top, static_cast<int>(0.8f * 96));
  const int solid = static_cast<int>(std::count(large->coverage.begin(), large->coverage.end(), std::uint8_t{255}));
  EXPECT_GT(solid, 100);

  auto space = f.Rasterize(f.Glyph(U' ').index, 48);
  ASSERT_TRUE(space);
  EXPECT_EQ(space->width * space->height, 0);

  ErrorCount log;
  EXPECT_FALSE(f.Rasterize(f.Glyph(U'A').index, 0));
  EXPECT_FALSE(f.Rasterize(f.Glyph(U'A').index, Font::kMaxPixelSize + 1));
  EXPECT_EQ(log.errors, 2);
}

TEST_F(FontFaces, CatalogFindsFacesByNameAndStyle) {
  FontCatalog catalog;
  ASSERT_TRUE(catalog.LoadBundled());
  const Font* regularFace = catalog.Find("");
  ASSERT_NE(regularFace, nullptr);
  EXPECT_EQ(regularFace->Name(), kRegularFontName);
  EXPECT_EQ(catalog.Find("", true)->Name(), kBoldFontName);
  EXPECT_EQ(catalog.Find(kRegularFontName, true)->Name(), kBoldFontName);
  EXPECT_EQ(catalog.Find(kIconFontName)->Name(), kIconFontName);
  EXPECT_EQ(catalog.Find("NoSuchFace"), regularFace);
  EXPECT_EQ(catalog.Find("", true)->Glyph(0xF013).face, catalog.Find(kIconFontName));
}

}  // namespace
}  // namespace engine
