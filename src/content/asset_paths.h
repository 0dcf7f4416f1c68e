#pragma once

#include <filesystem>

namespace content {

// The folder of run-time data (level lists, catalogues, texts), first match wins:
//   1. MARVEK_ASSETS from the environment;
//   2. assets/ in the installed tree's data folder beside the executable (share/marvek/assets),
//      so an installed game can be moved;
//   3. the source tree's assets/, which the build points at (a build tree runs in place).
// The first call logs the folder (seen with --verbose).
std::filesystem::path AssetDirectory();

}  // namespace content
