#include "engine/canvas_renderer/text_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/utf8.h"

namespace engine::ui {

namespace {

HorizontalAlignment Horizontal(float fraction) {
  if (fraction < 0.25f) return HorizontalAlignment::Left;
  return fraction > 0.75f ? HorizontalAlignment::Right : HorizontalAlignment::Center;
}

VerticalAlignment Vertical(float fraction) {
  if (fraction < 0.25f) return VerticalAlignment::Lower;
  return fraction > 0.75f ? VerticalAlignment::Upper : VerticalAlignment::Middle;
}

float HorizontalFraction(HorizontalAlignment a) {
  switch (a) {
    case HorizontalAlignment::Left:
      return 0.0f;
    case HorizontalAlignment::Center:
      return 0.5f;
    case HorizontalAlignment::Right:
      return 1.0f;
  }
  return 0.0f;
}

}  // namespace

TextLayoutSettings TextSettingsFor(const Text& text, const Rect& rect, float pixelsPerUnit) {
  TextLayoutSettings s;
  s.rect = {rect.x, rect.y, rect.width, rect.height};
  s.fontSize = text.fontSize;
  s.pixelsPerUnit = pixelsPerUnit;
  const Vector2 fractions = Text::AlignmentFractions(text.alignment);
  s.horizontal = Horizontal(fractions.x);
  s.vertical = Vertical(fractions.y);
  s.lineSpacing = text.lineSpacing;
  s.wrap = text.wrap;
  s.overflow = text.bestFit ? TextOverflow::BestFit : TextOverflow::Overflow;
  s.minFontSize = text.minFontSize;
  return s;
}

Rect CaretRect(std::string_view text, int caretIndex, const Font& font, const TextLayoutSettings& s, float fontSize) {
  const float ppu = s.pixelsPerUnit;
  const float pixelsPerEm = fontSize * ppu;
  // The pen before the caret's character, as the layout moves it (in em).
  float pen = 0;
  const GlyphMetrics* previous = nullptr;
  std::size_t offset = 0;
  for (int k = 0; k < caretIndex && offset < text.size(); ++k) {
    const char32_t c = DecodeUtf8(text, offset);
    if (c == U'\n') break;
    if (c < 0x20 && c != U'\t') continue;
    const GlyphMetrics& glyph = font.Glyph(c == U'\t' ? U' ' : c);
    for (int repeat = c == U'\t' ? 4 : 1; repeat > 0; --repeat) {
      if (previous) pen += font.Kerning(*previous, glyph);
      pen += glyph.advance;
      previous = &glyph;
    }
  }
  const float lineWidth = MeasureText(text, font, fontSize, s.lineSpacing).x * ppu;
  const float lineX = std::round((s.rect.width * ppu - lineWidth) * HorizontalFraction(s.horizontal));
  const float x = lineX + std::round(pen * pixelsPerEm);

  const float blockHeight = (font.Ascender() - font.Descender()) * fontSize;
  float top = s.rect.yMax();
  if (s.vertical == VerticalAlignment::Lower) top = s.rect.y + blockHeight;
  if (s.vertical == VerticalAlignment::Middle) top = s.rect.y + (s.rect.height + blockHeight) * 0.5f;
  const float baseline = std::round((top - s.rect.y) * ppu - font.Ascender() * pixelsPerEm);
  const float bottom = std::round(baseline + font.Descender() * pixelsPerEm);
  const float height = std::round(baseline + font.Ascender() * pixelsPerEm) - bottom;

  // The bar starts at the pen, clear of the glyph before it.
  const float width = std::max(1.0f, std::round(pixelsPerEm / 20.0f));
  return {s.rect.x + x / ppu, s.rect.y + bottom / ppu, width / ppu, height / ppu};
}

}  // namespace engine::ui
