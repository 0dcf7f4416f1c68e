// The pause panel: the level's name, a large button back to the road and, under it, the
// settings, restart and main-menu buttons.

#include "content/level_ui/hud_parts.h"
#include "content/level_ui/hud_widgets.h"
#include "content/ui_kit/buttons.h"
#include "content/ui_kit/panels.h"

namespace content::level_ui {

using namespace ui_kit;

namespace {

constexpr Vector2 kWindowSize{960, 720};
constexpr float kTileSize = 150;
constexpr float kTileSpacing = 250;

}  // namespace

void BuildPausePanel(HudParts& parts) {
  const LevelHudOptions& options = parts.options;
  const LevelActions& actions = parts.actions;
  WindowParts window = Window("Pause", parts.canvas, kWindowSize, icons::kPause, "pause_title", 640);
  parts.hud.pause = window.root->gameObject();

  const bool numbered = options.levelNumber > 0;
  RectTransform* mode = Place(Element("Mode", window.root), anchor::kCenter, {0, numbered ? 222 : 200}, {800, 56});
  AddLabel(mode, options.modeTitleKey, Bold(typography::kBodySize + 4, palette::kTextMuted))->wrap = false;
  if (numbered) {
    AddLevelNumber(Place(Element("Level", window.root), anchor::kCenter, {0, 170}, {800, 50}), options.levelNumber,
                   Bold(typography::kBodySize, palette::kMoney));
  }

  ButtonParts resume =
      ActionPill(window.root, "Continue", palette::kAccent, icons::kPlay, "pause_continue", {0, 30}, {620, 136},
                 actions.continue_);
  resume.label->fontSize = typography::kButtonSize + 6;

  struct Tile {
    const char* name;
    char32_t icon;
    const char* key;
    const std::function<void()>& action;
  } const tiles[] = {
      {"Settings", icons::kCog, "menu_settings", actions.settings},
      {"Restart", icons::kRefresh, "level_restart", actions.restart},
      {"MainMenu", icons::kHome, "level_main_menu", actions.mainMenu},
  };
  float x = -kTileSpacing;
  for (const Tile& tile : tiles) {
    ActionTile(window.root, tile.name, tile.icon, tile.key, {x, -170}, kTileSize, tile.action);
    x += kTileSpacing;
  }
  FinishPanel(window.root);
}

}  // namespace content::level_ui
