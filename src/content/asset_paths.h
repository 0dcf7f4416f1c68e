#pragma once

#include <filesystem>

namespace content {

// The folder of run-time data (level lists, catalogues, texts). The build points it at the
// source tree's assets/; MARVEK_ASSETS in the environment overrides it.
std::filesystem::path AssetDirectory();

}  // namespace content
