#include "content/asset_paths.h"

#include <cstdlib>

namespace content {

std::filesystem::path AssetDirectory() {
  if (const char* env = std::getenv("MARVEK_ASSETS"); env && *env) return env;
  return MARVEK_ASSET_DIR;
}

}  // namespace content
