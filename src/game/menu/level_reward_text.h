#pragma once

#include "engine/core/component.h"

namespace game {

// Marks the reward text of a level button; it carries no data and does nothing.
class LevelRewardText : public engine::Component {};

}  // namespace game
