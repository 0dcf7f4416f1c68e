#include "content/scenes/free_drive_scene.h"

#include "content/theme/icons.h"
#include "content/theme/palette.h"
#include "content/theme/typography.h"
#include "content/ui_kit/graphics.h"
#include "content/ui_kit/layout.h"
#include "content/ui_kit/localized_text.h"
#include "engine/platform/number_format.h"
#include "game/levels/free_drive_map.h"

namespace content::free_drive_scene {

using namespace ui_kit;

namespace {
// The green the floating money text is shown in (the animation recolours it so after each use).
constexpr engine::Color kPickupGreen = engine::Color::FromBytes(56, 255, 0, 255);
}  // namespace

engine::ui::Text* BuildMoneyText(const level_ui::LevelHud& hud) {
  // The manager's animation shows it at the middle, raises it by 200 while it fades, then hides
  // it again.
  RectTransform* rise = Place(Element("MoneyAnim", hud.controlCanvas->transform()), anchor::kCenter, {0, 0}, {760, 120});
  engine::ui::Text* text = AddLabel(rise, "map_money_pickup", Bold(typography::kHeadingSize + 14, kPickupGreen),
                                    IconPrefix(theme::icons::kMoney));
  rise->gameObject()->GetComponent<LocalizedText>()->args = {engine::ToString(game::kMoneyPerPickup, "n0")};
  rise->gameObject()->SetActive(false);
  return text;
}

}  // namespace content::free_drive_scene
