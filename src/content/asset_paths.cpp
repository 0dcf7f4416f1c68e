#include "content/asset_paths.h"

#include <cstdlib>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/install_paths.h"

namespace content {
namespace {

std::filesystem::path Resolve() {
  if (const char* env = std::getenv("MARVEK_ASSETS"); env && *env) return env;
  if (auto installed = engine::InstalledDataDirectory(); !installed.empty()) {
    std::error_code error;
    if (std::filesystem::is_directory(installed / "assets", error)) return installed / "assets";
  }
  return MARVEK_ASSET_DIR;
}

}  // namespace

std::filesystem::path AssetDirectory() {
  std::filesystem::path found = Resolve();
  static bool told = false;
  if (!std::exchange(told, true)) engine::Log::Info("assets from {}", found.string());
  return found;
}

}  // namespace content
