#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Font;

// A character as layout needs it: the face that draws it and how far it moves the pen.
struct GlyphMetrics {
  const Font* face = nullptr;  // the font asked or one of its fallbacks
  std::uint32_t index = 0;     // glyph index inside `face`
  float advance = 0;           // pen advance in em (multiply by the font size)
};

// A glyph rasterised at one pixel size: 8-bit coverage, row 0 on top.
struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0;  // from the pen position to the first column, pixels
  int top = 0;   // from the baseline up to the first row, pixels
  std::vector<std::uint8_t> coverage;
};

// A scalable font face (TrueType or OpenType) read with FreeType. Metrics are unhinted and
// given in em so that they scale linearly with the size; only the bitmaps depend on the pixel
// size. Main thread only.
class Font {
 public:
  // Nothing (and an error line) when the file is missing, unreadable or not a scalable font.
  static std::shared_ptr<Font> Load(const std::filesystem::path& path);
  static std::shared_ptr<Font> FromMemory(std::vector<std::uint8_t> bytes, std::string name);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Name() const;
  // Unique among the fonts of this run; glyph caches key on it.
  std::uint32_t Id() const;

  float Ascender() const;   // em above the baseline
  float Descender() const;  // em below the baseline, negative
  float LineHeight() const; // em from one baseline to the next
  bool HasKerning() const;

  // Whether this face itself (no fallback) maps the code point to a glyph.
  bool HasCodePoint(char32_t codePoint) const;
  // Faces asked, in order, for code points this one lacks (an icon font for a text font).
  void AddFallback(std::shared_ptr<const Font> fallback);

  // The glyph that shows a code point: this face's, else the first fallback's that has it, else
  // this face's U+FFFD, else its missing-glyph box. Private-use code points (icons) ask the
  // fallbacks before this face. Cached; the reference stays valid until AddFallback.
  const GlyphMetrics& Glyph(char32_t codePoint) const;
  // Kerning between two neighbours in em (0 when they come from different faces).
  float Kerning(const GlyphMetrics& left, const GlyphMetrics& right) const;

  // A glyph of this face at a size in pixels (1..kMaxPixelSize); nothing when it cannot be
  // rendered. Blank glyphs (a space) give an empty bitmap.
  std::optional<GlyphBitmap> Rasterize(std::uint32_t glyphIndex, int pixelSize) const;
  static constexpr int kMaxPixelSize = 1024;

 private:
  struct Impl;
  explicit Font(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
