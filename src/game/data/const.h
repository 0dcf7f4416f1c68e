#pragma once

#include <string>

namespace game {

// Identifiers, tags and the save password shared by every subsystem.
struct Const {
  static const std::string GAME_DATA_FILE;
  static const std::string CAR_DATA_FILE;
  static const std::string FIRST_CAR_DETAIL;
  // Comes from the build setting MARVEK_SAVE_PASSWORD; never logged or shown.
  static const std::string ENCODE_PASSWORD;
  static const std::string OBSTACLE_TAG;
  static const std::string PLAYER_TAG;
};

}  // namespace game
