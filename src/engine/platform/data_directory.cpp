#include "engine/platform/data_directory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

std::filesystem::path overrideDirectory;

std::filesystem::path EnvironmentPath(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return {};
  return value;
}

std::filesystem::path PasswordHome() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      found->pw_dir == nullptr || *found->pw_dir == '\0') {
    return {};
  }
  return found->pw_dir;
}

}  // namespace

std::filesystem::path DataDirectory::FromEnvironment() {
  // The XDG base directory rules ignore a relative XDG_DATA_HOME.
  if (auto xdg = EnvironmentPath("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / kApplicationName;
  auto home = EnvironmentPath("HOME");
  if (home.empty()) home = PasswordHome();
  if (!home.empty()) return home / ".local" / "share" / kApplicationName;
  Log::Warning("no home directory is known; keeping data in ./marvek-data");
  return std::filesystem::path("marvek-data");
}

void DataDirectory::Set(const std::filesystem::path& directory) { overrideDirectory = directory; }

std::filesystem::path DataDirectory::Get() {
  std::filesystem::path directory = overrideDirectory.empty() ? FromEnvironment() : overrideDirectory;
  // Checked on every call: the directory may have been removed while the game runs.
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) Log::Error("cannot create the data directory {}: {}", directory.string(), error.message());
  return directory;
}

}  // namespace engine
