// The two panels that end a level: the failure panel after a crash, with restart and main menu,
// and the success panel with the amounts earned (counted up by the mode manager), the rank and
// the next level, restart and main-menu buttons.
//
// The success panel makes an entrance: its badge drops in, its rows slide in from the left one
// after the other (the last one rising as well), and its buttons rise into place as the last row
// arrives. Each of those parts is anchored to its own line of the window, so that it rests at
// anchored (0, 0) and the slides only have to bring it there.

#include <vector>

#include "content/level_ui/hud_icons.h"
#include "content/level_ui/hud_parts.h"
#include "content/level_ui/hud_widgets.h"
#include "content/ui_kit/buttons.h"
#include "content/ui_kit/panels.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/menu/behaviours/complete_animation.h"
#include "game/menu/behaviours/deactivate_star.h"
#include "game/menu/behaviours/mission_complete_anim.h"

namespace content::level_ui {

using namespace ui_kit;

namespace {

constexpr Vector2 kFailureSize{1100, 700};
constexpr Vector2 kSuccessSize{1120, 860};
constexpr float kRowWidth = 920;
constexpr float kRowHeight = 86;
constexpr Vector2 kWideButton{480, 124};
constexpr float kTileSize = 124;
// Where the success panel's parts wait before their entrance: rows off the window's left, the
// last row also below its line, the badge above the window, the buttons below it.
constexpr float kRowsWaitX = -1500;
constexpr float kLastRowWaitY = -140;
constexpr float kBadgeWaitY = 560;
constexpr float kButtonsWaitY = -460;
// The buttons rise a second after the panel shows, in place by the time the third row is.
constexpr float kButtonsDelay = 1.0f;

// Anchors `rect` to the point (x, y) from the middle of a window of `window` size, so that it
// rests at anchored (0, 0) there, and puts it at `wait` for its entrance.
void RestAt(RectTransform* rect, Vector2 window, Vector2 at, Vector2 wait) {
  const Vector2 point(0.5f + at.x / window.x, 0.5f + at.y / window.y);
  rect->SetAnchors(point, point);
  rect->setAnchoredPosition(wait);
}

// A row of the success panel: icon and caption at the left, a value at the right (an amount of
// money, "0" until counted up, with the coin beside it; or a text the manager writes). Returns the
// value's text.
engine::ui::Text* ResultRow(RectTransform* window, std::string name, float y, float height, Color color,
                            char32_t icon, std::string key, bool money, float valueSize,
                            std::vector<engine::Ref<RectTransform>>& rows) {
  RectTransform* row = Place(Element(std::move(name), window), anchor::kCenter, {0, y}, {kRowWidth, height});
  RestAt(row, kSuccessSize, {0, y}, {kRowsWaitX, 0});
  rows.emplace_back(row);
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
// Three sparkles round it that shrink away after a few seconds.
RectTransform* DoneBadge(RectTransform* window, float y) {
  RectTransform* badge = Place(Element("Done", window), anchor::kCenter, {0, y}, {112, 112});
  AddBadge(badge, palette::kConfirm, icons::kCheck, 58);
  RestAt(badge, kSuccessSize, {0, y}, {0, kBadgeWaitY});
  const Vector2 sparkles[] = {{-92, 34}, {96, 46}, {-70, -46}};
  for (int i = 0; i < 3; ++i) {
    RectTransform* star = Place(Element("Sparkle" + std::to_string(i + 1), badge), anchor::kCenter, sparkles[i],
                                {44 - 8.0f * i, 44 - 8.0f * i});
    AddIcon(star, icons::kStar, 34 - 6.0f * i, palette::kStar);
    star->gameObject()->AddComponent<game::DeactivateStar>();
  }
  return badge;
}

// The entrance of the success panel's parts (see the top of this file).
void AddEntrance(RectTransform* window, RectTransform* badge, std::vector<engine::Ref<RectTransform>> rows,
                 const std::vector<ButtonParts>& buttons, const std::vector<Vector2>& buttonPlaces) {
  if (!rows.empty()) rows.back()->setAnchoredPosition({kRowsWaitX, kLastRowWaitY});
  engine::GameObject* panel = window->gameObject();
  auto* slide = panel->AddComponent<game::CompleteAnimation>();
  slide->slidingObjects = std::move(rows);
  slide->slideClip = sounds::ButtonSlide();
  slide->soundPlayer = panel->AddComponent<engine::AudioSource>();
  auto* entrance = panel->AddComponent<game::MissionCompleteAnim>();
  entrance->info = badge;
  entrance->time = kButtonsDelay;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    RestAt(buttons[i].rect, kSuccessSize, buttonPlaces[i], {0, kButtonsWaitY});
    entrance->buttons.emplace_back(buttons[i].rect);
  }
}

}  // namespace

void BuildFailurePanel(HudParts& parts) {
  const LevelActions& actions = parts.actions;
  WindowParts window = Window("GameOver", parts.canvas, kFailureSize, hud_icons::kHazard, "failed_title", 780);
  TintRibbon(window.title, palette::kCancel);
  parts.hud.gameOver = window.root->gameObject();
  window.root->gameObject()->AddComponent<game::MissionFailAnim>();

  const float lift = parts.options.failureRank ? 60.0f : 0.0f;  // room for the rank under the hint
  RectTransform* badge = Place(Element("Badge", window.root), anchor::kCenter, {0, 130 + 0.6f * lift}, {190, 190});
  AddBadge(badge, palette::kCancel.WithAlpha(0.9f), icons::kCar, 96);
  RectTransform* mark = Place(Element("Mark", badge), anchor::kTopRight, {18, 10}, {78, 78});
  AddBadge(mark, palette::kMoney, hud_icons::kHazard, 36, palette::kTextOnLight);

  RectTransform* heading = Place(Element("Message", window.root), anchor::kCenter, {0, -42 + lift}, {960, 70});
  AddLabel(heading, parts.options.failedMessageKey, Bold(typography::kHeadingSize))->wrap = false;
  RectTransform* hint = Place(Element("Hint", window.root), anchor::kCenter, {0, -118 + lift}, {980, 70});
  AddLabel(hint, parts.options.failedHintKey, Regular(typography::kBodySize - 4, palette::kTextMuted));
  if (parts.options.failureRank) {
    std::vector<engine::Ref<RectTransform>> shown;  // the failure panel's rows have no entrance
    parts.hud.failureRankText = ResultRow(window.root, "Rank", -140, 64, palette::kCard, icons::kTrophy, "result_rank",
                                          false, typography::kBodySize + 2, shown);
  }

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

  // With a combo line the rows close up to make room for it.
  const bool combo = !options.comboKey.empty();
  const float pitch = combo ? 88.0f : 96.0f, height = combo ? kRowHeight - 8 : kRowHeight;
  float y = combo ? 206.0f : 170.0f;
  RectTransform* badge = DoneBadge(window.root, combo ? 312.0f : 290.0f);
  LevelHud& hud = parts.hud;
  std::vector<engine::Ref<RectTransform>> rows;
  hud.parkingEarningText = ResultRow(window.root, "Earning", y, height, palette::kCard, icons::kFlagCheckered,
                                     options.earningKey, options.earningIsMoney, typography::kMoneySize - 4, rows);
  if (!options.earningIsMoney) hud.parkingEarningText->text = "0";
  hud.bonusText = ResultRow(window.root, "Bonus", y -= pitch, height, palette::kCard, icons::kGift, options.bonusKey,
                            true, typography::kMoneySize - 4, rows);
  if (combo) {
    hud.comboText = ResultRow(window.root, "Combo", y -= pitch, height, palette::kCard, icons::kStar, options.comboKey,
                              true, typography::kMoneySize - 4, rows);
    hud.comboText->text = "0 x 120";
  }
  hud.totalText = ResultRow(window.root, "Total", y -= pitch + 14, height + 22, palette::kCardSelected, icons::kMoney,
                            options.totalKey, true, typography::kMoneySize + 8, rows);
  hud.totalText->color = palette::kMoney;
  hud.skillLevelText = ResultRow(window.root, "Rank", y -= pitch + 16, height, palette::kCard, icons::kTrophy,
                                 "result_rank", false, typography::kBodySize + 6, rows);

  constexpr float kButtonsY = -290;
  std::vector<ButtonParts> buttons;
  std::vector<Vector2> places;
  if (options.hasNextLevel) {
    buttons = {ActionTile(window.root, "MainMenu", icons::kHome, "level_main_menu", {-440, kButtonsY}, kTileSize,
                          actions.mainMenu),
               ActionTile(window.root, "Restart", icons::kRefresh, "level_restart", {-230, kButtonsY}, kTileSize,
                          actions.restart),
               ActionPill(window.root, "NextLevel", palette::kAccent, icons::kChevronRight, "level_next",
                          {210, kButtonsY}, kWideButton, actions.nextLevel)};
    places = {{-440, kButtonsY}, {-230, kButtonsY}, {210, kButtonsY}};
  } else {
    buttons = {ActionTile(window.root, "MainMenu", icons::kHome, "level_main_menu", {-250, kButtonsY}, kTileSize,
                          actions.mainMenu),
               ActionPill(window.root, "Restart", palette::kAccent, icons::kRefresh, "level_restart", {120, kButtonsY},
                          kWideButton, actions.restart)};
    places = {{-250, kButtonsY}, {120, kButtonsY}};
  }
  AddEntrance(window.root, badge, std::move(rows), buttons, places);
  FinishPanel(window.root);
}

}  // namespace content::level_ui
