// The skill ladder pop-up: the current rank with its progress bar over the scrolling list of the
// eight ranks. The skill panel controller writes the rank name and the progress, and each row
// shows its rank's state, as the progression code decides.

#include <memory>
#include <vector>

#include "content/asset_paths.h"
#include "content/menu/menu_parts.h"
#include "content/menu/mode_badges.h"
#include "content/menu/skill_ladder_view.h"
#include "content/menu/skill_rows.h"
#include "content/theme/icons.h"
#include "content/theme/theme_sprites.h"
#include "content/ui_kit/buttons.h"
#include "content/ui_kit/panels.h"
#include "engine/core/game_object.h"
#include "game/menu/menu.h"
#include "game/menu/ui_manager.h"
#include "game/progression/skill_data.h"
#include "game/progression/skill_panel.h"

namespace content::menu {

using namespace ui_kit;

namespace {

constexpr Vector2 kWindowSize{1320, 860};
constexpr float kContentWidth = 1200;
// The list of ranks fills the window between the summary and the back button.
constexpr Vector2 kListPosition{0, -115};
constexpr Vector2 kListSize{kContentWidth, 510};

// The ladder from its asset, with the mode badges beside the requirements. An unreadable asset
// (reported by the loader) leaves the panel without rows.
std::shared_ptr<game::SkillData> LoadLadder() {
  auto data = std::make_shared<game::SkillData>();
  if (auto loaded = game::SkillData::Load(AssetDirectory() / game::SkillData::kAssetFile)) *data = std::move(*loaded);
  const ModeBadges& badges = ModeBadges::Get();
  data->spriteParking = badges.parking;
  data->spriteSlalom = badges.slalom;
  data->spriteDrift = badges.drift;
  return data;
}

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

  const std::shared_ptr<game::SkillData> ladder = LoadLadder();
  const int rankCount = static_cast<int>(ladder->skillLevels.size());
  const SkillList list = BuildSkillList(window.root, kListPosition, kListSize, rankCount);
  std::vector<SkillRow> rows;
  std::vector<game::SkillRowParts> rowParts;
  for (int rank = 0; rank < rankCount; ++rank) {
    rows.push_back(BuildSkillRow(list, *ladder, rank));
    rowParts.push_back(rows.back().parts);
  }
  game::SkillManager* manager = game::BindSkillPanel(window.root->gameObject(), ladder, rowParts);

  FinishPopUp(parts, window.root, &game::Menu::BackSkillLevel);

  // Added while the panel waits hidden, so that its first opening is the first it sees.
  auto* view = window.root->gameObject()->AddComponent<SkillLadderView>();
  view->manager = manager;
  view->scroll = list.scroll;
  for (const SkillRow& row : rows) {
    auto* rect = row.parts.row ? static_cast<RectTransform*>(row.parts.row->transform()) : nullptr;
    view->rows.push_back({rect, row.name, row.badge});
  }
}

}  // namespace content::menu
