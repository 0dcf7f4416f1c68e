#pragma once

#include "game/levels/free_drive_map.h"

namespace game {

// The city map (a free-drive scene): the car starts at (-184, 0, 210) facing -x, 4 to 8
// pickups a visit.
class GameManagerFree : public FreeDriveMap<GameManagerFree> {
 public:
  static FreeMapRules Rules();
};

}  // namespace game
