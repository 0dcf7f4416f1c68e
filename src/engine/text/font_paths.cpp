#include "engine/text/font_paths.h"

#include <cstdlib>

#ifndef MARVEK_FONT_DIR
#define MARVEK_FONT_DIR "fonts"
#endif

namespace engine {

std::filesystem::path FontDirectory() {
  if (const char* env = std::getenv("MARVEK_FONTS"); env && *env) return env;
  return MARVEK_FONT_DIR;
}

std::string_view BundledFontFileName(BundledFont font) {
  switch (font) {
    case BundledFont::Regular: return "DejaVuSans.ttf";
    case BundledFont::Bold: return "DejaVuSans-Bold.ttf";
    case BundledFont::Icons: return "FontAwesome.ttf";
  }
  return "DejaVuSans.ttf";
}

std::filesystem::path BundledFontPath(BundledFont font) { return FontDirectory() / BundledFontFileName(font); }

}  // namespace engine
