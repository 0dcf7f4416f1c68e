#pragma once

#include "game/levels/free_drive_map.h"

namespace game {

// The airport map (a free-drive scene): the car starts at (50, 0, 150) facing -x, 3 to 7
// pickups a visit.
class GameManagerAirport : public FreeDriveMap<GameManagerAirport> {
 public:
  static FreeMapRules Rules();
};

}  // namespace game
