#include "game/levels/go_on.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/levels/game_ui.h"
#include "game/levels/level_handlers.h"
#include "game/menu/utils_transitions.h"

namespace game {

void GoOn::OnEnable() {
  if (!img) {
    std::vector<engine::ui::Image*> images = gameObject()->GetComponentsInChildren<engine::ui::Image>(true);
    if (images.size() >= 2) img = images[1];
  }
  // From nothing, so that it pops.
  transform()->setLocalScale(engine::Vector3(0.0f));
  Utils::ScaleUp(gameObject());
}

void GoOn::Update() {
  if (time <= 0.0f || !img) return;
  img->fillAmount -= engine::Time::deltaTime / time;
  if (img->fillAmount <= 0.0f) {
    time = 0.0f;
    No();
  }
}

void GoOn::OnDisable() {
  if (img) img->fillAmount = 1.0f;
  time = kSeconds;
  transform()->setLocalScale(engine::Vector3(1.0f));
}

void GoOn::Yes() { level_handlers::Show(gameObject(), false); }

void GoOn::No() {
  level_handlers::Show(gameObject(), false);
  if (const GameUI* ui = GameUI::instance) level_handlers::Show(ui->missionFailed, true);
}

}  // namespace game
