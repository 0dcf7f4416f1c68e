#include "engine/text/font_paths.h"

#include <cstdlib>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/install_paths.h"

#ifndef MARVEK_FONT_DIR
#define MARVEK_FONT_DIR "fonts"
#endif

namespace engine {

namespace {

std::filesystem::path ResolveFontDirectory() {
  if (const char* env = std::getenv("MARVEK_FONTS"); env && *env) return env;
  std::error_code error;
  if (auto installed = InstalledDataDirectory(); !installed.empty()) {
    if (std::filesystem::is_directory(installed / "fonts", error)) return installed / "fonts";
  }
  // A build tree keeps the fonts in fonts/ beside its executables.
  if (auto bin = ExecutableDirectory(); !bin.empty() && std::filesystem::is_directory(bin / "fonts", error)) {
    return bin / "fonts";
  }
  return MARVEK_FONT_DIR;
}

}  // namespace

std::filesystem::path FontDirectory() {
  std::filesystem::path found = ResolveFontDirectory();
  static bool told = false;
  if (!std::exchange(told, true)) Log::Info("fonts from {}", found.string());
  return found;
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
