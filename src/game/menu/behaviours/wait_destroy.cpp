#include "game/menu/behaviours/wait_destroy.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace game {

void WaitDestroy::Update() {
  if (time <= 0.0f || !videoBar) return;
  videoBar->fillAmount -= engine::Time::deltaTime / time;
  if (videoBar->fillAmount > 0.0f) return;
  time = 0.0f;
  // Kept, because deactivating resets the component and its caller may set another.
  std::function<void()> action = filledAction;
  gameObject()->SetActive(false);
  if (action) action();
}

void WaitDestroy::OnDisable() {
  if (videoBar) videoBar->fillAmount = 1.0f;
  time = kDefaultSeconds;
}

}  // namespace game
