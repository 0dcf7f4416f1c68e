#pragma once

#include <filesystem>

namespace content {

// The scene numbers of the modes that have no fixed number: the two free-drive maps and the
// timed parking variant. Read from assets/config/scenes.json, {"airport": 4, "city": 5,
// "timedParking": 6}; parking, slalom and drift are always 1, 2 and 3.
struct SceneConfig {
  int airport = 4;
  int city = 5;
  int timedParking = 6;

  // Reads the file. A missing or unreadable file, or a member that is absent, not a whole number
  // or one of the fixed numbers 0 to 3, keeps the default with an error line.
  static SceneConfig Load(const std::filesystem::path& file);
  // The file of the game's assets.
  static SceneConfig Configured();
};

}  // namespace content
