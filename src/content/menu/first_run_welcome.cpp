#include "content/menu/first_run_welcome.h"

#include "content/theme/icons.h"
#include "content/ui_kit/buttons.h"
#include "content/ui_kit/panels.h"
#include "engine/core/game_object.h"
#include "game/menu/run_once_window.h"
#include "game/menu/sound_manager.h"
#include "game/menu/ui_manager.h"
#include "game/menu/utils_transitions.h"

namespace content::menu {

using namespace ui_kit;

engine::Prefab FirstRunWelcome() {
  return [](engine::Transform* parent) {
    WindowParts window = Window("Welcome", parent, {1000, 560}, icons::kStar, "welcome_title", 600);
    RectTransform* text = Place(Element("Text", window.root), anchor::kCenter, {0, 50}, {860, 200});
    AddLabel(text, "welcome_text", Regular(typography::kHeadingSize - 12));
    ButtonParts go = PillButton("Go", window.root, palette::kAccent, icons::kPlay, "welcome_go");
    Place(go.rect, anchor::kCenter, {0, -150}, {440, 116});
    go.button->onClick.Subscribe([root = engine::Ref<engine::GameObject>(window.root->gameObject())] {
      if (!root) return;
      // Seen once is enough: the menu opened it as a window that runs once.
      if (auto* once = root->GetComponent<game::RunOnceWindow>()) once->Finish();
      if (game::UIManager* ui = game::UIManager::instance) game::Utils::AlphaRectOff(ui->blueBackground);
      game::PlayButtonSoundIfAny();
      engine::Destroy(root.get());
    });
    return window.root->gameObject();
  };
}

}  // namespace content::menu
