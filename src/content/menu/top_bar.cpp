// The top of the main menu: the unlock counters of the three level modes in the top-left corner
// group, and the money balance on the right.

#include "content/menu/menu_parts.h"
#include "content/theme/icons.h"
#include "content/ui_kit/graphics.h"
#include "content/ui_kit/icons_extra.h"
#include "content/ui_kit/panels.h"
#include "engine/core/game_object.h"
#include "game/menu/ui_manager.h"

namespace content::menu {

using namespace ui_kit;

namespace {

constexpr Vector2 kCounterSize{230, 92};
constexpr float kCounterGap = 16;
// The corner group rests 15 units in from the left edge; the garage moves it out and back.
constexpr float kCornerIn = 15;
constexpr float kTopMargin = 18;
// The money pill: wide enough for seven digits at full size, in any culture.
constexpr Vector2 kMoneySize{460, 92};
constexpr float kMoneyMinFontSize = 30;

// A disc of `color` with an icon (or, for parking, the letter of the local parking sign) in it.
void AddModeBadge(RectTransform* rect, Color color, char32_t icon) {
  if (icon) {
    AddBadge(rect, color, icon, 36);
  } else {
    AddImage(rect, ThemeSprites::Get().Sprite(ThemeSprite::Circle), color);
    AddLabel(Layer("Symbol", rect), "parking_sign", Bold(44));
  }
}

// One counter: badge, the number of the highest unlocked level and the mode's name under it.
engine::ui::Text* Counter(RectTransform* group, int slot, std::string name, Color color, char32_t icon,
                          std::string modeKey) {
  RectTransform* pill = Place(Element(std::move(name), group), anchor::kLeft,
                              {slot * (kCounterSize.x + kCounterGap), 0}, kCounterSize);
  AddShape(pill, ThemeSprite::ProgressTrack, Color::White(), "Back")->raycastTarget = false;
  AddModeBadge(Place(Element("Badge", pill), anchor::kLeft, {10, 0}, {72, 72}), color, icon);
  RectTransform* value = Place(Element("Value", pill), anchor::kTopLeft, {94, -8}, {124, 50});
  engine::ui::Text* number = AddText(value, "1", Aligned(Bold(typography::kMoneySize - 6), TextAnchor::MiddleLeft));
  RectTransform* caption = Place(Element("Caption", pill), anchor::kBottomLeft, {94, 10}, {130, 30});
  AddLabel(caption, std::move(modeKey), Aligned(Regular(typography::kCaptionSize - 6, palette::kTextMuted),
                                                TextAnchor::MiddleLeft));
  return number;
}

}  // namespace

void BuildTopBar(MenuParts& parts) {
  game::UIManager& ui = *parts.ui;
  RectTransform* corner = Place(Element("TopLeft", parts.canvas), anchor::kTopLeft, {kCornerIn, -kTopMargin},
                                {3 * kCounterSize.x + 2 * kCounterGap, kCounterSize.y});
  ui.topLeftRect = corner;
  ui.processParking = Counter(corner, 0, "Parking", palette::kFacebook, 0, "mode_parking");
  ui.processSlalom = Counter(corner, 1, "Slalom", palette::kAccent, icons_extra::kRandom, "mode_slalom");
  ui.processDrift = Counter(corner, 2, "Drift", palette::kInstagram, icons_extra::kFire, "mode_drift");

  RectTransform* money = Place(Element("Money", parts.canvas), anchor::kTopRight, {-20, -kTopMargin}, kMoneySize);
  ui.moneyText = AddMoneyPill(money);
  // One line whatever the balance: up to 9,999,999 at full size, the largest (2,147,483,647)
  // a little smaller.
  ui.moneyText->wrap = false;
  ui.moneyText->bestFit = true;
  ui.moneyText->minFontSize = kMoneyMinFontSize;
}

}  // namespace content::menu
