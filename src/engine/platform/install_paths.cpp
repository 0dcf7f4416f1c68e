#include "engine/platform/install_paths.h"

#include <system_error>

#ifndef MARVEK_DATA_FROM_BIN
#define MARVEK_DATA_FROM_BIN "../share/marvek"
#endif

namespace engine {

std::filesystem::path ExecutableDirectory() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || self.empty()) return {};
  return self.parent_path();
}

std::filesystem::path InstalledDataDirectory() {
  const std::filesystem::path bin = ExecutableDirectory();
  if (bin.empty()) return {};
  std::error_code error;
  std::filesystem::path data = std::filesystem::weakly_canonical(bin / MARVEK_DATA_FROM_BIN, error);
  if (error || !std::filesystem::is_directory(data, error)) return {};
  return data;
}

}  // namespace engine
