#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/text/font.h"
#include "engine/text/font_paths.h"
#include "engine/text/text_layout.h"

namespace engine::testing {

// The bundled faces, loaded once for the whole test program. The text faces fall back to the
// icon face as the font catalog sets them up.
struct BundledFonts {
  std::shared_ptr<Font> regular, bold, icons;

  static const BundledFonts& Get() {
    static const BundledFonts fonts = [] {
      BundledFonts f{Font::Load(BundledFontPath(BundledFont::Regular)), Font::Load(BundledFontPath(BundledFont::Bold)),
                     Font::Load(BundledFontPath(BundledFont::Icons))};
      if (f.regular && f.icons) f.regular->AddFallback(f.icons);
      if (f.bold && f.icons) f.bold->AddFallback(f.icons);
      return f;
    }();
    return fonts;
  }
};

// Fixture that fails fast when the build did not copy the fonts.
class WithFonts : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fonts.regular && fonts.bold && fonts.icons) << "fonts missing in " << FontDirectory();
  }
  const BundledFonts& fonts = BundledFonts::Get();
  const Font& regular() const { return *fonts.regular; }
};

// Counts the error lines written while it exists.
class ErrorCount {
 public:
  ErrorCount() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
  }
  ~ErrorCount() { Log::SetSink(std::move(previous_)); }
  ErrorCount(const ErrorCount&) = delete;
  ErrorCount& operator=(const ErrorCount&) = delete;
  int errors = 0;

 private:
  Log::Sink previous_;
};

// The box around every drawn glyph quad.
inline TextRect InkBounds(const TextLayout& layout) {
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (const GlyphQuad& q : layout.quads) {
    x0 = std::min(x0, q.min.x);
    y0 = std::min(y0, q.min.y);
    x1 = std::max(x1, q.max.x);
    y1 = std::max(y1, q.max.y);
  }
  if (layout.quads.empty()) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::testing
