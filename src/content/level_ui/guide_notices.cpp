/*
 * Puts two short-lived cards over the driving controls: the opening guide banner and the toast
 * naming the chosen camera view. Both are children of the control canvas, so they disappear
 * whenever it is hidden, and the canvas and the view button must exist before either is built. The
 * banner runs by itself through the components attached to it. The toast waits hidden until a
 * click on the view button calls Show, which reads the view index from the drag component.
 */
#include "content/level_ui/guide_notices.h"

#include <string>

#include "content/level_ui/hud_icons.h"
#include "content/level_ui/hud_widgets.h"
#include "content/theme/icons.h"
#include "content/ui_kit/buttons.h"
#include "content/ui_kit/graphics.h"
#include "content/ui_kit/panels.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/driving/mobile_drag.h"
#include "game/menu/behaviours/disable.h"
#include "game/menu/behaviours/image_anim.h"
#include "game/menu/behaviours/mission_complete_anim.h"
#include "game/menu/behaviours/wait_destroy.h"

namespace content::level_ui {

using namespace ui_kit;

namespace {

// Under the speedometer and the bay hint.
constexpr float kBannerY = -300;
constexpr Vector2 kBannerSize{760, 104};
constexpr float kToastY = -400;
constexpr Vector2 kToastSize{520, 84};

// y is measured down from the parent's top edge, so it is negative. The face ignores the pointer,
// so a camera drag can start on the card.
RectTransform* Card(const std::string& name, RectTransform* parent, float y, Vector2 size) {
  RectTransform* card = Place(Element(name, parent), anchor::kTop, {0, y}, size);
  AddImage(card, ThemeSprites::Get().Sprite(ThemeSprite::Card), palette::kCard.WithAlpha(0.92f),
           engine::ui::ImageType::Sliced)
      ->raycastTarget = false;
  return card;
}

// Needs controlCanvas to be set already; there is no null check.
RectTransform* Controls(const LevelHud& hud) { return static_cast<RectTransform*>(hud.controlCanvas->transform()); }

}  // namespace

void BuildGuideBanner(HudParts& parts) {
  RectTransform* banner = Card("Guide", Controls(parts.hud), kBannerY, kBannerSize);
  banner->gameObject()->AddComponent<game::TutorialObject>();
  // The pointer nudges right, towards the road ahead, from x 40 to 64.
  RectTransform* pointer = Place(Element("Pointer", banner), anchor::kLeft, {40, 6}, {56, 64});
  AddIcon(pointer, icons::kChevronRight, 44, palette::kMoney);
  auto* nudge = pointer->gameObject()->AddComponent<game::ImageAnim>();
  nudge->originalX = 40;
  nudge->to = 64;
  // The box is 760 - 150 = 610 wide and shifted 36 to the right, leaving room for the pointer on
  // the left.
  RectTransform* text = Place(Element("Text", banner), anchor::kCenter, {36, 6}, {kBannerSize.x - 150, 70});
  AddLabel(text, "parking_guide", Bold(typography::kBodySize + 2))->wrap = false;
  // Starts full; the WaitDestroy below is given this fill to run down.
  BarParts bar = ProgressBar("Countdown", banner, palette::kMoney, 1.0f);
  Place(bar.root, anchor::kBottom, {0, 8}, {kBannerSize.x - 40, 14});
  bar.fill->raycastTarget = false;
  auto* countdown = banner->gameObject()->AddComponent<game::WaitDestroy>();
  countdown->videoBar = bar.fill;
}

// Without a drag component the toast stays as it is. An index outside 0 to 2 would show the card
// with no name on it, since each name is compared with the view: 1 turns on only "view_interior".
void ViewToast::Show() {
  if (!drag) return;
  const int view = drag->nextCamIndex;
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    if (names[static_cast<std::size_t>(i)]) names[static_cast<std::size_t>(i)]->SetActive(i == view);
  }
  // Hidden and shown again: its Disable counts its 2 s afresh.
  gameObject()->SetActive(false);
  gameObject()->SetActive(true);
}

void BindViewToast(const LevelHud& hud, game::MobileDrag* drag) {
  RectTransform* card = Card("ViewName", Controls(hud), kToastY, kToastSize);
  AddIcon(Place(Element("Icon", card), anchor::kLeft, {46, 0}, {60, 60}), hud_icons::kCamera, 38, palette::kHighlight);
  // The toast shows and hides its own card; the button's press reaches it while it is hidden.
  auto* toast = card->gameObject()->AddComponent<ViewToast>();
  toast->drag = drag;
  // Ordered by camera index, because Show uses nextCamIndex as the position in names.
  const char* keys[3] = {"view_chase", "view_interior", "view_bonnet"};
  for (int i = 0; i < 3; ++i) {
    // The three names share one box and all start active; Show leaves just one on before the card
    // first appears.
    RectTransform* name = Place(Element(std::string("Name") + std::to_string(i), card), anchor::kCenter, {30, 0},
                                {kToastSize.x - 120, 64});
    AddLabel(name, keys[i], Bold(typography::kBodySize + 2))->wrap = false;
    toast->names[static_cast<std::size_t>(i)] = name->gameObject();
  }
  card->gameObject()->AddComponent<game::Disable>();
  card->gameObject()->SetActive(false);
  // The handler holds a Ref and tests it, so a click does nothing once the toast is gone.
  engine::Ref<ViewToast> target(toast);
  hud.viewButton->onClick.Subscribe([target] {
    if (target) target->Show();
  });
}

}  // namespace content::level_ui
