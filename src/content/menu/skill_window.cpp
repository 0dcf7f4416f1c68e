// The skill ladder pop-up: the current rank with its progress bar over the list of ranks. The
// skill panel controller writes the rank name, the progress and the rows.

#include "content/menu/menu_parts.h"
#include "content/theme/icons.h"
#include "content/theme/theme_sprites.h"
#include "content/ui_kit/buttons.h"
#include "content/ui_kit/panels.h"
#include "engine/core/game_object.h"
#include "game/menu/menu.h"
#include "game/menu/ui_manager.h"

namespace content::menu {

using namespace ui_kit;

namespace {

constexpr Vector2 kWindowSize{1320, 860};
constexpr float kContentWidth = 1200;

void RankSummary(game::UIManager& ui, RectTransform* window) {
  RectTransform* rank = Place(Element("Rank", window), anchor::kCenter, {0, 250}, {kContentWidth, 170});
  AddRow(rank, palette::kCardSelected);

  RectTransform* badge = Place(Element("Badge", rank), anchor::kLeft, {26, 0}, {120, 120});
  AddBadge(badge, palette::kMoney, icons::kTrophy, 64, palette::kMoneyDark);

  RectTransform* caption = Place(Element("Caption", rank), anchor::kTopLeft, {172, -22}, {420, 40});
  AddLabel(caption, "skill_current", Aligned(Regular(typography::kCaptionSize, palette::kTextMuted), TextAnchor::MiddleLeft));
  RectTransform* name = Place(Element("Name", rank), anchor::kBottomLeft, {172, 26}, {440, 80});
  ui.skillLevelName = AddText(name, {}, Aligned(Bold(typography::kHeadingSize + 4), TextAnchor::MiddleLeft));
  ui.skillLevelName->wrap = false;

  RectTransform* progressCaption = Place(Element("ProgressCaption", rank), anchor::kTopRight, {-150, -22}, {420, 40});
  AddLabel(progressCaption, "skill_progress",
           Aligned(Regular(typography::kCaptionSize, palette::kTextMuted), TextAnchor::MiddleLeft));
  BarParts bar = ProgressBar("Progress", rank, palette::kMoney, 0);
  Place(bar.root, anchor::kBottomRight, {-150, 40}, {420, 48});
  ui.skillFillImg = bar.fill;

  RectTransform* percent = Place(Element("Percent", rank), anchor::kBottomRight, {-26, 30}, {110, 70});
  ui.skillProcess = AddText(Place(Element("Value", percent), anchor::kLeft, {0, 0}, {80, 70}), "0",
                            Aligned(Bold(typography::kHeadingSize - 8), TextAnchor::MiddleRight));
  AddText(Place(Element("Sign", percent), anchor::kRight, {0, 0}, {34, 70}), "%",
          Aligned(Bold(typography::kBodySize, palette::kTextMuted), TextAnchor::MiddleLeft));
}

}  // namespace

void BuildSkillPanel(MenuParts& parts) {
  game::UIManager& ui = *parts.ui;
  WindowParts window = Window("SkillLevel", parts.canvas, kWindowSize, icons::kTrophy, "skill_title", 780);
  ui.skillLevel = window.root;
  RankSummary(ui, window.root);

  // One row per rank goes here, filled in by the skill ladder.
  RectTransform* rows = Place(Element("Rows", window.root), anchor::kCenter, {0, -120}, {kContentWidth, 520});
  AddRow(rows, palette::kTrack);

  FinishPopUp(parts, window.root, &game::Menu::BackSkillLevel);
}

}  // namespace content::menu
