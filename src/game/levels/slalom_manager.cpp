#include "game/levels/slalom_manager.h"

#include <cstddef>

#include "engine/physics/collider.h"
#include "game/data/const.h"
#include "game/levels/game_manager_slalom.h"

namespace game {

namespace {

void Show(const std::vector<engine::Ref<engine::GameObject>>& flags, std::int32_t index, bool shown) {
  if (index < 0 || static_cast<std::size_t>(index) >= flags.size() || !flags[static_cast<std::size_t>(index)]) return;
  flags[static_cast<std::size_t>(index)]->SetActive(shown);
}

}  // namespace

void SlalomManager::Start() {
  for (std::size_t i = 0; i < flags.size(); ++i) Show(flags, static_cast<std::int32_t>(i), false);
  current = 0;
  Show(flags, current, true);
}

void SlalomManager::NextObject() {
  Show(flags, current, false);
  ++current;
  Show(flags, current, true);
}

void SlalomTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->gameObject()->CompareTag(Const::PLAYER_TAG)) return;
  if (thisObj) thisObj->SetActive(false);
  if (GameManagerSlalom* manager = GameManagerSlalom::instance) manager->ShowNextSlalom();
}

}  // namespace game
