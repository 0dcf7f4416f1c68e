#pragma once

namespace game {

// The scene numbers the menu and the levels load (a level's menu button goes back to kMenu). The
// free-drive maps have further numbers, given by the buttons that open them.
struct SceneNumbers {
  static constexpr int kMenu = 0;
  static constexpr int kParking = 1;
  static constexpr int kSlalom = 2;
  static constexpr int kDrift = 3;
};

}  // namespace game
