// The loading screen shown while a mode's scene loads: the scenery, the game's title, a
// pulsing "Loading" caption beside a spinning steering wheel over the progress bar the loading
// routine fills, and a driving tip.

#include "content/menu/menu_parts.h"
#include "content/theme/icons.h"
#include "content/ui_kit/graphics.h"
#include "content/ui_kit/panels.h"
#include "content/ui_kit/scenery.h"
#include "engine/core/game_object.h"
#include "game/menu/behaviours/alpha_anim.h"
#include "game/menu/behaviours/rotate_ui.h"
#include "game/menu/ui_manager.h"

namespace content::menu {

using namespace ui_kit;

void BuildLoadingScreen(MenuParts& parts) {
  RectTransform* screen = Stretch(Element("Loading", parts.canvas));
  AddScenery(screen, true);
  // The screen takes the pointer, so nothing under it reacts while a scene loads.
  AddImage(Layer("Blocker", screen), nullptr, Color::Clear())->raycastTarget = true;

  RectTransform* title = Place(Element("Title", screen), anchor::kBottom, {0, 720}, {1400, 140});
  AddLabel(title, "game_title", Bold(typography::kTitleSize + 16));
  RectTransform* caption = Place(Element("Caption", screen), anchor::kBottom, {0, 196}, {900, 64});
  AddLabel(caption, "loading", Bold(typography::kHeadingSize - 8))->wrap = false;
  caption->gameObject()->AddComponent<game::AlphaAnim>();
  RectTransform* wheel = Place(Element("Spinner", screen), anchor::kBottom, {-210, 196}, {64, 64});
  AddIcon(wheel, theme::icons::kSteeringWheel, typography::kHeadingSize - 8);
  wheel->gameObject()->AddComponent<game::RotateUI>()->time = 2.0f;

  BarParts bar = ProgressBar("Bar", screen, palette::kAccent, 0);
  Place(bar.root, anchor::kBottom, {0, 130}, {900, 52});
  parts.ui->loadingImg = bar.fill;

  RectTransform* tip = Place(Element("Tip", screen), anchor::kBottom, {0, 40}, {1400, 60});
  AddLabel(tip, "loading_tip", Regular(typography::kBodySize, palette::kTextMuted), IconPrefix(theme::icons::kInfoCircle));

  parts.ui->loading = screen->gameObject();
  screen->gameObject()->SetActive(false);
}

}  // namespace content::menu
