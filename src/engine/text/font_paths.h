#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The fonts the build copies next to the executables (from the system's font packages).
enum class BundledFont {
  Regular,  // DejaVu Sans: Latin with every Turkish letter
  Bold,     // DejaVu Sans Bold
  Icons,    // Font Awesome 4.7: pictograms in the private-use area
};

// The folder of the bundled fonts, first match wins: MARVEK_FONTS from the environment; fonts/ in
// the installed tree's data folder beside the executable (share/marvek/fonts); fonts/ beside the
// executable (a build tree); the build's fonts/ folder as configured. The first call logs it.
std::filesystem::path FontDirectory();

// File name of a bundled font inside FontDirectory().
std::string_view BundledFontFileName(BundledFont font);
std::filesystem::path BundledFontPath(BundledFont font);

}  // namespace engine
