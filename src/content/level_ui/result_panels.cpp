// The two panels that end a level: the failure panel after a crash, with restart and main menu,
// and the success panel with the amounts earned (counted up by the mode manager), the rank and
// the next level, restart and main-menu buttons.

#include "content/level_ui/hud_icons.h"
#include "content/level_ui/hud_parts.h"
#include "content/level_ui/hud_widgets.h"
#include "content/ui_kit/buttons.h"
#include "content/ui_kit/panels.h"

namespace content::level_ui {

using namespace ui_kit;

namespace {

constexpr Vector2 kFailureSize{1100, 700};
constexpr Vector2 kSuccessSize{1120, 860};
constexpr float kRowWidth = 920;
constexpr float kRowHeight = 86;
constexpr Vector2 kWideButton{480, 124};
constexpr float kTileSize = 124;

// A row of the success panel: icon and caption at the left, a value at the right (an amount of
// money, "0" until counted up, with the coin beside it; or a text the manager writes). Returns the
// value's text.
engine::ui::Text* ResultRow(RectTransform* window, std::string name, float y, float height, Color color,
                            char32_t icon, std::string key, bool money, float valueSize) {
  RectTransform* row = Place(Element(std::move(name), window), anchor::kCenter, {0, y}, {kRowWidth, height});
  AddRow(row, color);
  AddRowCaption(row, icon, std::move(key), 560);
  float right = -28;
  if (money) {
    AddCoin(Place(Element("Coin", row), anchor::kRight, {right, 0}, {58, 58}), 24);
    right -= 74;
  }
  RectTransform* value = Place(Element("Value", row), anchor::kRight, {right, 0}, {330, height - 8});
  engine::ui::Text* text = AddText(value, money ? "0" : "", Aligned(Bold(valueSize), TextAnchor::MiddleRight));
  text->wrap = false;
  return text;
}

// A green disc with a tick under the ribbon: the level is done. (No rating stars: nothing in a
// parking level grades how well it was parked, so stars would promise a score there is not.)
void DoneBadge(RectTransform* window, float y) {
  RectTransform* badge = Place(Element("Done", window), anchor::kCenter, {0, y}, {112, 112});
  AddBadge(badge, palette::kConfirm, icons::kCheck, 58);
}

}  // namespace

void BuildFailurePanel(HudParts& parts) {
  const LevelActions& actions = parts.actions;
  WindowParts window = Window("GameOver", parts.canvas, kFailureSize, hud_icons::kHazard, "failed_title", 780);
  TintRibbon(window.title, palette::kCancel);
  parts.hud.gameOver = window.root->gameObject();

  RectTransform* badge = Place(Element("Badge", window.root), anchor::kCenter, {0, 130}, {190, 190});
  AddBadge(badge, palette::kCancel.WithAlpha(0.9f), icons::kCar, 96);
  RectTransform* mark = Place(Element("Mark", badge), anchor::kTopRight, {18, 10}, {78, 78});
  AddBadge(mark, palette::kMoney, hud_icons::kHazard, 36, palette::kTextOnLight);

  RectTransform* heading = Place(Element("Message", window.root), anchor::kCenter, {0, -42}, {960, 70});
  AddLabel(heading, parts.options.failedMessageKey, Bold(typography::kHeadingSize))->wrap = false;
  RectTransform* hint = Place(Element("Hint", window.root), anchor::kCenter, {0, -118}, {980, 70});
  AddLabel(hint, parts.options.failedHintKey, Regular(typography::kBodySize - 4, palette::kTextMuted));

  ActionPill(window.root, "MainMenu", palette::kNeutralButton, icons::kHome, "level_main_menu", {-258, -240},
             kWideButton, actions.mainMenu);
  ActionPill(window.root, "Restart", palette::kAccent, icons::kRefresh, "level_restart", {258, -240}, kWideButton,
             actions.restart);
  FinishPanel(window.root);
}

void BuildSuccessPanel(HudParts& parts) {
  const LevelHudOptions& options = parts.options;
  const LevelActions& actions = parts.actions;
  WindowParts window = Window("Completed", parts.canvas, kSuccessSize, icons::kFlagCheckered,
                              options.completedTitleKey, 840);
  TintRibbon(window.title, palette::kConfirm);
  parts.hud.completed = window.root->gameObject();

  DoneBadge(window.root, 290);
  LevelHud& hud = parts.hud;
  hud.parkingEarningText = ResultRow(window.root, "Earning", 170, kRowHeight, palette::kCard, icons::kFlagCheckered,
                                     options.earningKey, true, typography::kMoneySize - 4);
  hud.bonusText = ResultRow(window.root, "Bonus", 74, kRowHeight, palette::kCard, icons::kGift, options.bonusKey,
                            true, typography::kMoneySize - 4);
  hud.totalText = ResultRow(window.root, "Total", -36, kRowHeight + 22, palette::kCardSelected, icons::kMoney,
                            options.totalKey, true, typography::kMoneySize + 8);
  hud.totalText->color = palette::kMoney;
  hud.skillLevelText = ResultRow(window.root, "Rank", -148, kRowHeight, palette::kCard, icons::kTrophy,
                                 "result_rank", false, typography::kBodySize + 6);

  constexpr float kButtonsY = -290;
  if (options.hasNextLevel) {
    ActionTile(window.root, "MainMenu", icons::kHome, "level_main_menu", {-440, kButtonsY}, kTileSize,
               actions.mainMenu);
    ActionTile(window.root, "Restart", icons::kRefresh, "level_restart", {-230, kButtonsY}, kTileSize,
               actions.restart);
    ActionPill(window.root, "NextLevel", palette::kAccent, icons::kChevronRight, "level_next", {210, kButtonsY},
               kWideButton, actions.nextLevel);
  } else {
    ActionTile(window.root, "MainMenu", icons::kHome, "level_main_menu", {-250, kButtonsY}, kTileSize,
               actions.mainMenu);
    ActionPill(window.root, "Restart", palette::kAccent, icons::kRefresh, "level_restart", {120, kButtonsY},
               kWideButton, actions.restart);
  }
  FinishPanel(window.root);
}

}  // namespace content::level_ui
