#pragma once

#include <filesystem>

namespace engine {

// Where the game's own files lie relative to its executable, so an installed tree (bin/marvek
// beside share/marvek/assets and share/marvek/fonts, as `cmake --install` lays it out) can be
// moved anywhere and still finds them.

// The folder of the running executable (from /proc/self/exe); empty when it cannot be told.
std::filesystem::path ExecutableDirectory();

// The installed tree's data folder for this executable (share/marvek beside bin/, or wherever
// the build placed it relative to the binaries folder); empty when there is none, as in a build
// tree.
std::filesystem::path InstalledDataDirectory();

}  // namespace engine
