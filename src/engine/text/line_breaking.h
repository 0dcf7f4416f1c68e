#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/font.h"

namespace engine::text_detail {

// A character of a text after decoding: its glyph and the kerning against the character before
// it. Metrics are in em.
struct ShapedChar {
  std::uint32_t sourceOffset = 0;
  const GlyphMetrics* glyph = nullptr;  // null for a line break
  float advance = 0;
  float kerning = 0;  // applied before this character unless it starts a line
  bool space = false;  // a place where a line may wrap
};

// A line of shaped characters [begin, end); width in em without trailing spaces.
struct Line {
  std::uint32_t begin = 0, end = 0;
  float width = 0;
};

struct LineBreaks {
  std::vector<Line> lines;
  float widest = 0;     // em
  bool cutWord = false;  // some word was wider than the line and had to be cut
};

// Decodes and resolves the glyphs of a text. Carriage returns and other control characters are
// dropped; a tab counts as four spaces.
void Shape(std::string_view text, const Font& font, std::vector<ShapedChar>& out);

// Breaks shaped text into lines no wider than maxWidth em (infinity: only at line breaks).
void BreakLines(const std::vector<ShapedChar>& chars, float maxWidth, LineBreaks& out);

// Height in em of a block of lines: the first line's ascender down to the last one's descender.
float BlockHeight(const Font& font, int lineCount, float lineSpacing);

}  // namespace engine::text_detail
