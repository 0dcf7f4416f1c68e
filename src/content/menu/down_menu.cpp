// The bottom menu bar of the main menu, with the game's title above it: Play in the middle, the
// garage and the skill ladder on its left, the social rewards and the settings on its right.

#include "content/menu/menu_parts.h"
#include "content/theme/icons.h"
#include "content/ui_kit/buttons.h"
#include "engine/core/game_object.h"
#include "game/menu/menu.h"
#include "game/menu/ui_manager.h"

namespace content::menu {

using namespace ui_kit;

namespace {

constexpr float kBarHeight = 240;
// Centre line of the buttons above the bottom edge, and their sizes.
constexpr float kButtonLine = 136;
constexpr Vector2 kTileSize{136, 136};
constexpr Vector2 kPlaySize{480, 136};
// Centres of the tiles from the middle of the screen: two on each side of Play.
constexpr float kInnerTile = 380, kOuterTile = 570;
// Where the title sits above the bar's bottom edge.
constexpr float kTitleLine = 740;

constexpr Anchor kOnButtonLine{{0.5f, 0}, {0.5f, 0.5f}};

void Tile(MenuParts& parts, std::string name, float x, char32_t icon, std::string key, void (game::Menu::*open)()) {
  ButtonParts tile = TileButton(std::move(name), parts.ui->downMenu.get(), palette::kNeutralButton, icon, std::move(key));
  Place(tile.rect, kOnButtonLine, {x, kButtonLine}, kTileSize);
  OnClick(tile.button, parts.menu, open);
}

void Title(RectTransform* bar) {
  RectTransform* title = Place(Element("Title", bar), anchor::kBottom, {0, kTitleLine}, {1400, 130});
  AddLabel(title, "game_title", Bold(typography::kTitleSize + 16));
  RectTransform* tagline = Place(Element("Tagline", bar), anchor::kBottom, {0, kTitleLine - 60}, {1400, 56});
  AddLabel(tagline, "game_tagline", Regular(typography::kBodySize + 2, palette::kTextMuted));
}

}  // namespace

void BuildDownMenu(MenuParts& parts) {
  RectTransform* bar = StretchAcross(Element("DownMenu", parts.canvas), 0, 0, kBarHeight);
  parts.ui->downMenu = bar;
  Title(bar);

  Tile(parts, "Garage", -kOuterTile, icons::kCar, "menu_garage", &game::Menu::CustomizeMenu);
  Tile(parts, "Skill", -kInnerTile, icons::kTrophy, "menu_skill", &game::Menu::SkillLevel);

  ButtonParts play = PillButton("Play", bar, palette::kAccent, icons::kPlay, "menu_play", typography::kButtonSize + 18);
  Place(play.rect, kOnButtonLine, {0, kButtonLine}, kPlaySize);
  OnClick(play.button, parts.menu, &game::Menu::Play);

  Tile(parts, "Rewards", kInnerTile, icons::kGift, "menu_rewards", &game::Menu::GooglePlay);
  Tile(parts, "Settings", kOuterTile, icons::kCog, "menu_settings", &game::Menu::Settings);
}

}  // namespace content::menu
