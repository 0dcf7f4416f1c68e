#pragma once

#include "engine/core/component.h"

namespace game {

// Marker placed by the map's author under the free-drive manager's `moneyPos` object: its
// object's position is a possible spot of a money pickup. Only the first 20 markers (in
// depth-first order) are drawn from.
class MoneyPos : public engine::Component {};

}  // namespace game
