#include "engine/text/glyph_atlas.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/text/shelf_packer.h"
#include "text_test_support.h"

namespace engine {
namespace {

using testing::ErrorCount;
using testing::WithFonts;

struct Box {
  int x, y, w, h;
  bool Overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

TEST(ShelfPacker, PacksMixedSizesInsideWithoutOverlapUntilFull) {
  constexpr int kSize = 256, kGap = 1;
  ShelfPacker packer(kSize, kSize, kGap);
  std::mt19937 random(7);
  std::uniform_int_distribution<int> side(1, 40);
  std::vector<Box> placed;
  int refused = 0;
  while (refused < 50) {
    const int w = side(random), h = side(random);
    auto at = packer.Pack(w, h);
    if (!at) {
      ++refused;
      continue;
    }
    Box box{at->x, at->y, w, h};
    EXPECT_GE(box.x, 0);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.x + w + kGap, kSize);
    EXPECT_LE(box.y + h + kGap, kSize);
    Box padded{box.x, box.y, w + kGap, h + kGap};
    for (const Box& other : placed) ASSERT_FALSE(padded.Overlaps(other)) << placed.size();
    placed.push_back(padded);
  }
  int area = 0;
  for (const Box& b : placed) area += b.w * b.h;
  EXPECT_GT(area, kSize * kSize / 2) << "shelves waste more than half the area";
}

TEST(ShelfPacker, RefusesWhatCannotFitAndStartsOverAfterClear) {
  ShelfPacker packer(64, 32, 0);
  EXPECT_FALSE(packer.Pack(65, 1));
  EXPECT_FALSE(packer.Pack(1, 33));
  EXPECT_TRUE(packer.Pack(64, 32));
  EXPECT_FALSE(packer.Pack(1, 1));
  packer.Clear();
  auto again = packer.Pack(10, 10);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->x, 0);
  EXPECT_EQ(again->y, 0);
}

class GlyphAtlasTest : public WithFonts {
 protected:
  // The atlas pixels of a glyph equal its bitmap: white with the coverage as alpha.
  void ExpectHolds(const GlyphAtlas& atlas, const AtlasGlyph& g, const GlyphBitmap& bitmap) {
    ASSERT_TRUE(g.Drawable());
    ASSERT_EQ(g.width, bitmap.width);
    ASSERT_EQ(g.height, bitmap.height);
    EXPECT_EQ(g.left, bitmap.left);
    EXPECT_EQ(g.top, bitmap.top);
    const Image& page = atlas.Page(g.page);
    for (int y = 0; y < g.height; ++y) {
      for (int x = 0; x < g.width; ++x) {
        const Rgba8 p = page.At(g.x + x, g.y + y);
        ASSERT_EQ(p, (Rgba8{255, 255, 255, bitmap.coverage[static_cast<std::size_t>(y * g.width + x)]}))
            << "pixel " << x << "," << y;
      }
    }
  }
};

TEST_F(GlyphAtlasTest, CachedGlyphIsReusedWithoutTouchingThePage) {
  GlyphAtlas atlas(256);
  const std::uint32_t index = regular().Glyph(U'ş').index;
  const AtlasGlyph& first = atlas.Get(regular(), index, 40);
  const std::uint64_t version = atlas.PageVersion(first.page);
  const AtlasGlyph& again = atlas.Get(regular(), index, 40);
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(atlas.PageVersion(first.page), version);
  EXPECT_EQ(atlas.GlyphCount(), 1u);

  // Another size or face is another glyph.
  atlas.Get(regular(), index, 41);
  atlas.Get(*fonts.bold, fonts.bold->Glyph(U'ş').index, 40);
  EXPECT_EQ(atlas.GlyphCount(), 3u);
  EXPECT_GT(atlas.PageVersion(first.page), version);
}

TEST_F(GlyphAtlasTest, GlyphsFillPagesWithoutOverwritingEachOther) {
  GlyphAtlas atlas(128);
  const std::u32string letters = U"AĞİŞÇÖÜgjyqpWM@#%&çğışöü\uF04B\uF013\uF1B9";
  std::vector<std::pair<const AtlasGlyph*, GlyphBitmap>> placed;
  for (char32_t cp : letters) {
    const GlyphMetrics& m = regular().Glyph(cp);
    placed.emplace_back(&atlas.Get(*m.face, m.index, 36), *m.face->Rasterize(m.index, 36));
  }
  EXPECT_GT(atlas.PageCount(), 1) << "128-pixel pages must overflow at 36 px";
  for (auto& [glyph, bitmap] : placed) ExpectHolds(atlas, *glyph, bitmap);
}

TEST_F(GlyphAtlasTest, OpeningAPageKeepsEarlierGlyphsAndTheirUvs) {
  GlyphAtlas atlas(64);
  const AtlasGlyph first = atlas.Get(regular(), regular().Glyph(U'W').index, 30);
  Vector2 uvMin, uvMax;
  atlas.Uv(first, uvMin, uvMax);
  const std::uint64_t firstPageVersion = atlas.PageVersion(0);
  for (char32_t cp : std::u32string(U"BCDEFGHJKLMNOPQRSTUVXYZ")) atlas.Get(regular(), regular().Glyph(cp).index, 30);
  ASSERT_GT(atlas.PageCount(), 1);
  const AtlasGlyph& again = atlas.Get(regular(), regular().Glyph(U'W').index, 30);
  EXPECT_EQ(again.page, first.page);
  EXPECT_EQ(again.x, first.x);
  EXPECT_EQ(again.y, first.y);
  Vector2 againMin, againMax;
  atlas.Uv(again, againMin, againMax);
  EXPECT_EQ(againMin, uvMin);
  EXPECT_EQ(againMax, uvMax);
  EXPECT_GE(atlas.PageVersion(0), firstPageVersion);
  EXPECT_GT(atlas.PageVersion(atlas.PageCount() - 1), firstPageVersion);
}

TEST_F(GlyphAtlasTest, UvCornersFollowTheSamplingConvention) {
  GlyphAtlas atlas(256);
  const AtlasGlyph& g = atlas.Get(regular(), regular().Glyph(U'A').index, 50);
  Vector2 uvMin, uvMax;
  atlas.Uv(g, uvMin, uvMax);
  // (0, 0) is the page's bottom-left corner, so the glyph's top row has the larger v.
  EXPECT_FLOAT_EQ(uvMin.x, g.x / 256.0f);
  EXPECT_FLOAT_EQ(uvMax.x, (g.x + g.width) / 256.0f);
  EXPECT_FLOAT_EQ(uvMax.y, 1.0f - g.y / 256.0f);
  EXPECT_FLOAT_EQ(uvMin.y, 1.0f - (g.y + g.height) / 256.0f);
}

TEST_F(GlyphAtlasTest, BlankAndOversizedGlyphsDrawNothing) {
  GlyphAtlas atlas(32);
  EXPECT_FALSE(atlas.Get(regular(), regular().Glyph(U' ').index, 20).Drawable());
  ErrorCount log;
  EXPECT_FALSE(atlas.Get(regular(), regular().Glyph(U'M').index, 200).Drawable());
  EXPECT_EQ(log.errors, 1);
  EXPECT_EQ(atlas.PageCount(), 0);
}

TEST_F(GlyphAtlasTest, ClearDropsPagesAndVersionsKeepGrowing) {
  GlyphAtlas atlas(128);
  atlas.Get(regular(), regular().Glyph(U'x').index, 20);
  const std::uint64_t before = atlas.Version();
  atlas.Clear();
  EXPECT_EQ(atlas.PageCount(), 0);
  EXPECT_EQ(atlas.GlyphCount(), 0u);
  EXPECT_GT(atlas.Version(), before);
  atlas.Get(regular(), regular().Glyph(U'x').index, 20);
  EXPECT_EQ(atlas.PageCount(), 1);
  EXPECT_GT(atlas.PageVersion(0), before);
}

}  // namespace
}  // namespace engine
