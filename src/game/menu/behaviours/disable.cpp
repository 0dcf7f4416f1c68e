#include "game/menu/behaviours/disable.h"

#include "engine/core/game_object.h"

namespace game {

void Disable::OnEnable() {
  if (routine_) StopCoroutine(routine_);
  routine_ = StartCoroutine(HideLater());
}

engine::Coroutine Disable::HideLater() {
  co_await engine::WaitForSeconds(kSeconds);
  routine_ = {};
  gameObject()->SetActive(false);
}

}  // namespace game
