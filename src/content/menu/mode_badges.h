#pragma once

#include <memory>

#include "engine/ui/sprite.h"
#include "game/data/enums.h"

namespace content::menu {

// The badges of the three level modes as pictures, for images whose sprite the game code
// chooses (the skill ranks' requirements): a disc of the mode's colour with its white symbol, as
// the menu's unlock counters show them (a "P" for parking, crossing arrows for slalom, a flame
// for drift). Painted once on first use and shared. Without the fonts the discs come plain.
struct ModeBadges {
  std::shared_ptr<engine::ui::Sprite> parking;
  std::shared_ptr<engine::ui::Sprite> slalom;
  std::shared_ptr<engine::ui::Sprite> drift;

  static const ModeBadges& Get();
};

}  // namespace content::menu
