// The mode choice: six cards, the three level modes on top and the free-drive maps and the timed
// parking variant below, each loading its scene through Menu::SelectMode; the level modes' cards
// also open their level grid.

#include <array>

#include "content/menu/menu_parts.h"
#include "content/theme/icons.h"
#include "content/ui_kit/buttons.h"
#include "content/ui_kit/icons_extra.h"
#include "content/ui_kit/panels.h"
#include "engine/core/game_object.h"
#include "game/data/scene_numbers.h"
#include "game/menu/menu.h"
#include "game/menu/ui_manager.h"

namespace content::menu {

using namespace ui_kit;

namespace {

constexpr Vector2 kWindowSize{1420, 820};
constexpr Vector2 kCardSize{412, 262};
constexpr Vector2 kCardGap{32, 36};

struct ModeCard {
  const char* name;
  int scene;
  Color color;
  char32_t icon;
  const char* titleKey;
  const char* hintKey;
  bool hasLevels = false;  // a level mode, with a level grid
};

void Card(MenuParts& parts, RectTransform* window, const ModeCard& mode, int column, int row) {
  ButtonParts card = FaceButton(mode.name, window, ThemeSprite::ButtonSquare, mode.color);
  const float x = (static_cast<float>(column) - 1) * (kCardSize.x + kCardGap.x);
  const float y = (0.5f - static_cast<float>(row)) * (kCardSize.y + kCardGap.y) - 40;
  Place(card.rect, anchor::kCenter, {x, y}, kCardSize);

  RectTransform* badge = Place(Element("Badge", card.rect), anchor::kTop, {0, -24}, {112, 112});
  AddBadge(badge, Color::White().WithAlpha(0.22f), mode.icon, 60);
  RectTransform* title = Place(Element("Title", card.rect), anchor::kTop, {0, -142}, {kCardSize.x - 20, 52});
  AddLabel(title, mode.titleKey, Bold(typography::kHeadingSize - 14))->wrap = false;
  RectTransform* hint = Place(Element("Hint", card.rect), anchor::kTop, {0, -194}, {kCardSize.x - 20, 36});
  AddLabel(hint, mode.hintKey, Regular(typography::kCaptionSize, Color::White().WithAlpha(0.85f)))->wrap = false;

  OnClick(card.button, parts.menu, &game::Menu::SelectMode, mode.scene);

  // The level modes' cards carry a button to their level grid in the top-right corner; the card
  // itself goes on at the highest unlocked level.
  if (mode.hasLevels) {
    ButtonParts levels = IconButton("Levels", card.rect, Color::White().WithAlpha(0.25f), icons::kFlagCheckered, 34);
    Place(levels.rect, anchor::kTopRight, {-14, -14}, {84, 76});
    OnClick(levels.button, parts.menu, &game::Menu::Levels, mode.scene);
  }
}

}  // namespace

void BuildGameModePanel(MenuParts& parts) {
  WindowParts window = Window("GameMode", parts.canvas, kWindowSize, icons::kFlagCheckered, "gamemode_title", 680);
  parts.ui->gameMode = window.root;

  const std::array<ModeCard, 6> modes{{
      {"Parking", game::SceneNumbers::kParking, palette::kFacebook, icons::kCar, "mode_parking", "mode_parking_hint", true},
      {"Slalom", game::SceneNumbers::kSlalom, palette::kAccent, icons_extra::kRandom, "mode_slalom",
       "mode_slalom_hint", true},
      {"Drift", game::SceneNumbers::kDrift, palette::kInstagram, icons_extra::kFire, "mode_drift", "mode_drift_hint", true},
      {"Airport", parts.scenes.airport, Color::FromBytes(0, 166, 170), icons::kPlane, "mode_airport",
       "mode_free_drive"},
      {"City", parts.scenes.city, Color::FromBytes(124, 82, 238), icons::kBuilding, "mode_city", "mode_free_drive"},
      {"TimedParking", parts.scenes.timedParking, palette::kConfirm, icons::kClock, "mode_timed_parking",
       "mode_timed_parking_hint"},
  }};
  for (std::size_t i = 0; i < modes.size(); ++i) {
    Card(parts, window.root, modes[i], static_cast<int>(i % 3), static_cast<int>(i / 3));
  }

  FinishPopUp(parts, window.root, &game::Menu::BackPlay);
}

}  // namespace content::menu
