#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/line_breaking.h"

namespace engine {

namespace {

using text_detail::LineBreaks;
using text_detail::ShapedChar;

// Scratch storage reused by every layout on the thread, so steady-state layout does not allocate.
struct Scratch {
  std::vector<ShapedChar> chars;
  LineBreaks breaks;
};
Scratch& ThreadScratch() {
  thread_local Scratch scratch;
  return scratch;
}

constexpr float kFitSlack = 1e-3f;

float AlignFraction(HorizontalAlignment a) {
  switch (a) {
    case HorizontalAlignment::Left: return 0.0f;
    case HorizontalAlignment::Center: return 0.5f;
    case HorizontalAlignment::Right: return 1.0f;
  }
  return 0.0f;
}

int ToPixels(float size, float pixelsPerUnit) {
  return std::clamp(static_cast<int>(std::lround(size * pixelsPerUnit)), 1, Font::kMaxPixelSize);
}

// Breaks the lines at a pixel size and tells whether the block fits the rectangle.
bool BreakAndFit(const Font& font, const std::vector<ShapedChar>& chars, const TextLayoutSettings& s, int pixelSize,
                 LineBreaks& breaks) {
  const float unitsPerEm = static_cast<float>(pixelSize) / s.pixelsPerUnit;
  const float maxWidth = s.wrap ? s.rect.width / unitsPerEm : std::numeric_limits<float>::infinity();
  text_detail::BreakLines(chars, maxWidth, breaks);
  const float width = breaks.widest * unitsPerEm;
  const float height =
      text_detail::BlockHeight(font, static_cast<int>(breaks.lines.size()), s.lineSpacing) * unitsPerEm;
  return width <= s.rect.width + kFitSlack && height <= s.rect.height + kFitSlack;
}

// The largest whole pixel size in [min, max] whose block fits without cutting a word.
int BestFitPixelSize(const Font& font, const std::vector<ShapedChar>& chars, const TextLayoutSettings& s, int minPx,
                     int maxPx, LineBreaks& breaks) {
  auto fits = [&](int px) { return BreakAndFit(font, chars, s, px, breaks) && !breaks.cutWord; };
  if (fits(maxPx)) return maxPx;
  int lo = minPx, hi = maxPx - 1, best = minPx;
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    if (fits(mid)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

}  // namespace

void LayOutText(std::string_view text, const Font& font, GlyphAtlas& atlas, const TextLayoutSettings& s,
                TextLayout& out) {
  out.quads.clear();
  out.size = {0, 0};
  out.bounds = {s.rect.x, s.rect.y, 0, 0};
  out.lineCount = 0;
  out.fits = true;
  out.fontSize = 0;
  out.pixelSize = 0;
  if (!(s.fontSize > 0) || !(s.pixelsPerUnit > 0)) return;

  Scratch& scratch = ThreadScratch();
  text_detail::Shape(text, font, scratch.chars);
  LineBreaks& breaks = scratch.breaks;

  int px = ToPixels(s.fontSize, s.pixelsPerUnit);
  if (s.overflow == TextOverflow::BestFit) {
    const int minPx = std::min(ToPixels(s.minFontSize, s.pixelsPerUnit), px);
    px = BestFitPixelSize(font, scratch.chars, s, minPx, px, breaks);
  }
  out.fits = BreakAndFit(font, scratch.chars, s, px, breaks);

  const float ppu = s.pixelsPerUnit;
  const float unitsPerEm = static_cast<float>(px) / ppu;
  const float pixelsPerEm = static_cast<float>(px);
  const auto lineCount = static_cast<int>(breaks.lines.size());
  const float blockHeight = text_detail::BlockHeight(font, lineCount, s.lineSpacing) * unitsPerEm;
  out.fontSize = unitsPerEm;
  out.pixelSize = px;
  out.lineCount = lineCount;
  out.size = {breaks.widest * unitsPerEm, blockHeight};
  if (lineCount == 0) return;

  float top = s.rect.yMax();
  if (s.vertical == VerticalAlignment::Lower) top = s.rect.y + blockHeight;
  if (s.vertical == VerticalAlignment::Middle) top = s.rect.y + (s.rect.height + blockHeight) * 0.5f;
  const float fraction = AlignFraction(s.horizontal);
  const float lineAdvance = font.LineHeight() * s.lineSpacing * pixelsPerEm;
  // Positions are worked out in pixels from the rectangle's corner and snapped there.
  const float firstBaseline = (top - s.rect.y) * ppu - font.Ascender() * pixelsPerEm;
  float left = std::numeric_limits<float>::infinity();

  out.quads.reserve(scratch.chars.size());
  for (int k = 0; k < lineCount; ++k) {
    const text_detail::Line& line = breaks.lines[static_cast<std::size_t>(k)];
    const float lineWidth = line.width * pixelsPerEm;
    const float lineX = (s.rect.width * ppu - lineWidth) * fraction;
    left = std::min(left, lineX);
    const float originX = std::round(lineX);
    const float baseline = std::round(firstBaseline - static_cast<float>(k) * lineAdvance);
    float pen = 0;
    for (std::uint32_t i = line.begin; i < line.end; ++i) {
      const ShapedChar& c = scratch.chars[i];
      if (!c.glyph) continue;
      if (i > line.begin) pen += c.kerning * pixelsPerEm;
      if (!c.space) {
        const AtlasGlyph& g = atlas.Get(*c.glyph->face, c.glyph->index, px);
        if (g.Drawable()) {
          GlyphQuad q;
          const float x0 = originX + std::round(pen) + static_cast<float>(g.left);
          const float y1 = baseline + static_cast<float>(g.top);
          q.min = {s.rect.x + x0 / ppu, s.rect.y + (y1 - static_cast<float>(g.height)) / ppu};
          q.max = {s.rect.x + (x0 + static_cast<float>(g.width)) / ppu, s.rect.y + y1 / ppu};
          atlas.Uv(g, q.uvMin, q.uvMax);
          q.page = g.page;
          q.sourceOffset = c.sourceOffset;
          out.quads.push_back(q);
        }
      }
      pen += c.advance * pixelsPerEm;
    }
  }
  out.bounds = {s.rect.x + left / ppu, top - blockHeight, out.size.x, blockHeight};
}

TextLayout LayOutText(std::string_view text, const Font& font, GlyphAtlas& atlas, const TextLayoutSettings& settings) {
  TextLayout out;
  LayOutText(text, font, atlas, settings, out);
  return out;
}

Vector2 MeasureText(std::string_view text, const Font& font, float fontSize, float lineSpacing, float maxWidth) {
  if (!(fontSize > 0)) return {0, 0};
  Scratch& scratch = ThreadScratch();
  text_detail::Shape(text, font, scratch.chars);
  text_detail::BreakLines(scratch.chars, maxWidth / fontSize, scratch.breaks);
  const auto lines = static_cast<int>(scratch.breaks.lines.size());
  return {scratch.breaks.widest * fontSize, text_detail::BlockHeight(font, lines, lineSpacing) * fontSize};
}

}  // namespace engine
