// The scenery behind the main menu and the two backdrops the pop-ups dim it with.

#include "content/menu/menu_parts.h"
#include "content/ui_kit/graphics.h"
#include "content/ui_kit/scenery.h"
#include "content/ui_kit/scenery_art.h"
#include "engine/core/game_object.h"
#include "game/menu/ui_manager.h"

namespace content::menu {

using namespace ui_kit;

namespace {

// A full-screen backdrop that hides transparent (alpha 0) and inactive; it takes the pointer so
// nothing behind it reacts while it is up.
RectTransform* HiddenBackdrop(MenuParts& parts, std::string name, std::shared_ptr<engine::ui::Sprite> sprite,
                              Color color) {
  RectTransform* rect = Stretch(Element(std::move(name), parts.canvas));
  engine::ui::Image* image = AddImage(rect, std::move(sprite), color.WithAlpha(0));
  image->raycastTarget = true;
  rect->gameObject()->SetActive(false);
  return rect;
}

}  // namespace

void BuildBackdrop(MenuParts& parts) { AddScenery(Stretch(Element("Backdrop", parts.canvas)), true); }

// Shown at full opacity its picture still lets the menu show through faintly.
void BuildBlueBackground(MenuParts& parts) {
  parts.ui->blueBackground = HiddenBackdrop(parts, "BlueBackground", Picture(ScenePicture::Scrim), Color::White());
}

void BuildBlackBackground(MenuParts& parts) {
  parts.ui->blackBackground = HiddenBackdrop(parts, "BlackBackground", nullptr, Color::Black());
}

}  // namespace content::menu
