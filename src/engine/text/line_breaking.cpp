#include "engine/text/line_breaking.h"

#include "engine/core/utf8.h"

namespace engine::text_detail {

namespace {

// Lines may exceed the width by this much (in em) to absorb rounding.
constexpr float kWidthSlack = 1e-4f;

}  // namespace

void Shape(std::string_view text, const Font& font, std::vector<ShapedChar>& out) {
  out.clear();
  const GlyphMetrics* previous = nullptr;
  for (std::size_t i = 0; i < text.size();) {
    const auto offset = static_cast<std::uint32_t>(i);
    const char32_t cp = DecodeUtf8(text, i);
    if (cp == U'\n') {
      out.push_back({offset, nullptr, 0, 0, false});
      previous = nullptr;
      continue;
    }
    if (cp < 0x20 && cp != U'\t') continue;
    if (cp == 0x7F) continue;
    const bool tab = cp == U'\t';
    const GlyphMetrics& glyph = font.Glyph(tab ? U' ' : cp);
    ShapedChar shaped{offset, &glyph, tab ? glyph.advance * 4 : glyph.advance, 0, tab || cp == U' '};
    if (previous) shaped.kerning = font.Kerning(*previous, glyph);
    out.push_back(shaped);
    previous = &glyph;
  }
}

void BreakLines(const std::vector<ShapedChar>& chars, float maxWidth, LineBreaks& out) {
  out.lines.clear();
  out.widest = 0;
  out.cutWord = false;
  if (chars.empty()) return;

  const auto count = static_cast<std::uint32_t>(chars.size());
  std::uint32_t lineStart = 0;
  float pen = 0;      // width of the line so far, trailing spaces included
  float ink = 0;      // width up to the last character that is not a space
  std::uint32_t breakAt = 0;  // first character after the last run of spaces; 0: none yet
  float breakInk = 0;         // ink width in front of that run of spaces

  auto endLine = [&](std::uint32_t end, float width, std::uint32_t next) {
    out.lines.push_back({lineStart, end, width});
    if (width > out.widest) out.widest = width;
    lineStart = next;
    pen = ink = 0;
    breakAt = 0;
  };
  auto step = [&](std::uint32_t i) { return (i > lineStart ? chars[i].kerning : 0.0f) + chars[i].advance; };

  for (std::uint32_t i = 0; i < count; ++i) {
    const ShapedChar& c = chars[i];
    if (!c.glyph) {
      endLine(i, ink, i + 1);
      continue;
    }
    if (c.space) {
      // Spaces never push a line over: they hang past its end and are not counted in it.
      if (breakAt != i) breakInk = ink;
      pen += step(i);
      breakAt = i + 1;
      continue;
    }
    if (pen + step(i) > maxWidth + kWidthSlack && i > lineStart) {
      if (breakAt > lineStart) {
        // Wrap at the last space and carry the word begun so far to the next line.
        const std::uint32_t wordStart = breakAt;
        endLine(wordStart, breakInk, wordStart);
        for (std::uint32_t k = wordStart; k < i; ++k) pen += step(k);
        ink = pen;
      }
      if (pen + step(i) > maxWidth + kWidthSlack && i > lineStart) {
        // A single word wider than the line: cut it between letters.
        out.cutWord = true;
        endLine(i, ink, i);
      }
    }
    pen += step(i);
    ink = pen;
  }
  endLine(count, ink, count);
}

float BlockHeight(const Font& font, int lineCount, float lineSpacing) {
  if (lineCount <= 0) return 0;
  return font.Ascender() - font.Descender() + static_cast<float>(lineCount - 1) * font.LineHeight() * lineSpacing;
}

}  // namespace engine::text_detail
