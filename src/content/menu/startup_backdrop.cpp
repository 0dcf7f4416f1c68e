#include "content/menu/startup_backdrop.h"

#include "content/ui_kit/layout.h"
#include "content/ui_kit/scenery.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace content::menu {

void BuildStartupBackdrop() {
  engine::GameObject* root = engine::GameObject::CreateWith<engine::ui::RectTransform>("StartupCanvas");
  root->AddComponent<engine::ui::Canvas>();
  auto* canvas = static_cast<ui_kit::RectTransform*>(root->transform());
  ui_kit::AddScenery(ui_kit::Stretch(ui_kit::Element("Backdrop", canvas)), true);
}

}  // namespace content::menu
