#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Font;
class GlyphAtlas;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Upper, Middle, Lower };

// What happens to text that does not fit its rectangle.
enum class TextOverflow {
  Overflow,  // drawn past the rectangle's edges
  BestFit,   // the largest size between minFontSize and fontSize that fits (whole pixels)
};

// A rectangle in the caller's units: (x, y) is the bottom-left corner, y grows upwards.
struct TextRect {
  float x = 0, y = 0, width = 0, height = 0;
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
};

struct TextLayoutSettings {
  TextRect rect;
  float fontSize = 32;      // in rect units
  // Raster resolution: glyphs are rendered at round(fontSize x pixelsPerUnit) pixels, and the
  // size actually used is that whole pixel size converted back to units.
  float pixelsPerUnit = 1;
  HorizontalAlignment horizontal = HorizontalAlignment::Left;
  VerticalAlignment vertical = VerticalAlignment::Upper;
  float lineSpacing = 1;    // multiplies the font's line height
  bool wrap = true;         // break lines at spaces to stay inside the rectangle's width
  TextOverflow overflow = TextOverflow::Overflow;
  float minFontSize = 10;   // smallest size best fit may choose, in rect units
};

// One glyph to draw: a quad in rect units and the part of an atlas page it shows.
struct GlyphQuad {
  Vector2 min, max;      // bottom-left and top-right corners
  Vector2 uvMin, uvMax;  // texture coordinates of those corners (GlyphAtlas::Uv)
  int page = 0;
  std::uint32_t sourceOffset = 0;  // byte offset of the character in the text
};

struct TextLayout {
  std::vector<GlyphQuad> quads;
  // Width of the widest line and height of the block (first ascender to last descender).
  Vector2 size{0, 0};
  // Where the block lies after alignment, in rect units.
  TextRect bounds;
  float fontSize = 0;  // size used, in rect units
  int pixelSize = 0;   // size the glyphs were rendered at
  int lineCount = 0;
  // The block fits inside the rectangle (with best fit false only when even the smallest size
  // overflows).
  bool fits = true;
};

// Lays out UTF-8 text: decodes it (ill-formed bytes show U+FFFD), applies kerning, breaks lines
// at "\n" and, when wrapping, at spaces (a word wider than the line is cut between letters),
// aligns the lines and renders missing glyphs into the atlas. Glyph origins are snapped to whole
// pixels relative to the rectangle so that text is crisp. Reuses `out`'s storage.
void LayOutText(std::string_view text, const Font& font, GlyphAtlas& atlas, const TextLayoutSettings& settings,
                TextLayout& out);
TextLayout LayOutText(std::string_view text, const Font& font, GlyphAtlas& atlas, const TextLayoutSettings& settings);

// The size the text takes at a font size without rendering anything: width of the widest line
// and height of the block. Lines wrap at maxWidth (no wrapping by default).
Vector2 MeasureText(std::string_view text, const Font& font, float fontSize, float lineSpacing = 1,
                    float maxWidth = std::numeric_limits<float>::infinity());

}  // namespace engine
