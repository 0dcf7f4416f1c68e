#pragma once

#include <filesystem>

namespace engine {

// The per-application data directory: saved records, preferences and decal files live here.
//
// Resolution, first match wins:
//   1. the directory set with Set (the command line's --data-dir);
//   2. $XDG_DATA_HOME/marvek, when XDG_DATA_HOME is an absolute path;
//   3. $HOME/.local/share/marvek, else the password database's home directory;
//   4. ./marvek-data in the working directory, with a warning, when no home is known.
// Main thread only.
class DataDirectory {
 public:
  // The resolved directory, created (with its parents) when missing. Creation failure is logged
  // and the path is still returned, so the write that needed it fails and logs in turn.
  static std::filesystem::path Get();

  // Overrides the environment; an empty path goes back to it.
  static void Set(const std::filesystem::path& directory);

  // What steps 2 to 4 give for the current environment, without creating anything.
  static std::filesystem::path FromEnvironment();

  static constexpr const char* kApplicationName = "marvek";
};

}  // namespace engine
