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

// The folder of the bundled fonts: MARVEK_FONTS from the environment when set, otherwise the
// build's fonts/ folder.
std::filesystem::path FontDirectory();

// File name of a bundled font inside FontDirectory().
std::string_view BundledFontFileName(BundledFont font);
std::filesystem::path BundledFontPath(BundledFont font);

}  // namespace engine
