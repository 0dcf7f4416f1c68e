#pragma once

#include "engine/core/component.h"

namespace game {

// Marks the root of the menu's skill panel (BindSkillPanel puts it there), so tools and checks
// can find the panel by type. It has no behaviour.
class SkillLevel : public engine::Component {};

}  // namespace game
