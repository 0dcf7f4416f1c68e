#include "game/menu/ui_manager.h"

#include "game/data/singleton.h"

namespace game {

void UIManager::Awake() { ClaimInstance(instance, this); }

}  // namespace game
