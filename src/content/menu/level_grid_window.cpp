// The level grid: a window over the mode choice with a page of fifteen level buttons (five by
// three, laid out by a grid layout that gives tall screens smaller cells), each with its number,
// the money it pays and a tick once finished or a lock until reached; arrows and the page number
// under the grid, and the back button to the mode choice. The LevelGrid component on the window
// fills the buttons for the mode shown.

#include <string>

#include "content/asset_paths.h"
#include "content/menu/level_list_bonuses.h"
#include "content/menu/menu_parts.h"
#include "content/theme/icons.h"
#include "content/theme/theme_sprites.h"
#include "content/ui_kit/buttons.h"
#include "content/ui_kit/graphics.h"
#include "content/ui_kit/panels.h"
#include "engine/core/game_object.h"
#include "game/data/scene_numbers.h"
#include "game/levels/level_data.h"
#include "game/menu/level_button.h"
#include "engine/ui/grid_layout_group.h"
#include "game/menu/behaviours/set_content_size.h"
#include "game/menu/level_grid.h"
#include "game/menu/menu.h"
#include "game/menu/ui_manager.h"

namespace content::menu {

using namespace ui_kit;

namespace {

constexpr Vector2 kWindowSize{1420, 900};
constexpr int kColumns = 5;
constexpr Vector2 kButtonSize{184, 164};
constexpr Vector2 kButtonGap{30, 26};
constexpr float kGridCentreY = -6;

// The grid the buttons sit in, in reading order: five columns of kButtonSize cells (smaller on
// tall screens, see SetContentSize), centred in the space of three rows.
RectTransform* ButtonGrid(RectTransform* window) {
  constexpr int kRows = game::LevelGrid::kPerPage / kColumns;
  const Vector2 size(kColumns * kButtonSize.x + (kColumns - 1) * kButtonGap.x,
                     kRows * kButtonSize.y + (kRows - 1) * kButtonGap.y);
  RectTransform* area = Place(Element("Grid", window), anchor::kCenter, {0, kGridCentreY}, size);
  auto* layout = area->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
  layout->cellSize = kButtonSize;
  layout->spacing = kButtonGap;
  layout->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = kColumns;
  layout->childAlignment = engine::ui::TextAnchor::MiddleCenter;
  area->gameObject()->AddComponent<game::SetContentSize>();
  return area;
}

// One level button, the k-th in the grid (reading order).
game::LevelButton* LevelButtonAt(game::LevelGrid* grid, RectTransform* area, int k) {
  ButtonParts face = FaceButton("Level" + std::to_string(k + 1), area, ThemeSprite::ButtonSquare, palette::kCardSelected);
  face.rect->setSizeDelta(kButtonSize);
  OnClick(face.button, grid, &game::LevelGrid::Play, k);

  auto* button = face.rect->gameObject()->AddComponent<game::LevelButton>();
  button->btn = face.button;
  RectTransform* number = Place(Element("Number", face.rect), anchor::kTop, {0, -14}, {kButtonSize.x - 16, 76});
  button->numberText = AddText(number, "1", Bold(typography::kHeadingSize + 6));
  button->numberText->wrap = false;

  // The money it pays, under the number; a lock in its place until the level is reached.
  RectTransform* reward = Place(Element("Reward", face.rect), anchor::kBottom, {14, 22}, {120, 44});
  button->rewardText = AddText(reward, "", Aligned(Bold(typography::kCaptionSize, palette::kMoney), TextAnchor::MiddleCenter));
  button->rewardText->wrap = false;
  button->rewardText->bestFit = true;
  button->rewardText->minFontSize = typography::kCaptionSize - 8;
  AddCoin(Place(Element("Coin", reward), anchor::kLeft, {-20, 0}, {38, 38}), 16);

  RectTransform* lock = Place(Element("Lock", face.rect), anchor::kBottom, {0, 16}, {58, 58});
  button->lockImg = AddImage(lock, ThemeSprites::Get().Sprite(ThemeSprite::Circle), palette::kDisabled);
  AddIcon(Layer("Symbol", lock), icons::kLock, 28, palette::kTextOnLight);

  RectTransform* tick = Place(Element("Tick", face.rect), anchor::kTopRight, {10, 10}, {52, 52});
  button->tickImg = AddImage(tick, ThemeSprites::Get().Sprite(ThemeSprite::Circle), palette::kConfirm);
  AddIcon(Layer("Symbol", tick), icons::kCheck, 26, palette::kText);
  return button;
}

// The arrows and the page number under the grid.
void PageRow(game::LevelGrid* grid, RectTransform* window) {
  const float y = kGridCentreY - 1.5f * (kButtonSize.y + kButtonGap.y) - 54;
  ButtonParts previous = IconButton("Previous", window, palette::kAccent, icons::kChevronLeft, 40);
  Place(previous.rect, anchor::kCenter, {-190, y}, {96, 84});
  OnClick(previous.button, grid, &game::LevelGrid::PreviousPage);
  grid->previousPage = previous.button;
  ButtonParts next = IconButton("Next", window, palette::kAccent, icons::kChevronRight, 40);
  Place(next.rect, anchor::kCenter, {190, y}, {96, 84});
  OnClick(next.button, grid, &game::LevelGrid::NextPage);
  grid->nextPage = next.button;
  RectTransform* page = Place(Element("Page", window), anchor::kCenter, {0, y}, {240, 64});
  grid->pageText = AddText(page, "1 / 1", Bold(typography::kBodySize));
  grid->pageText->wrap = false;
}

// The three level modes with their lists' money (slalom and drift read their lists too, so
// their grids show the levels the lists hold).
std::vector<game::LevelGrid::Mode> LevelModes() {
  const auto list = [](const char* file) { return LevelListBonuses(AssetDirectory() / file); };
  return {
      {game::SceneNumbers::kParking, "mode_parking", list(game::LevelData::kAssetFile)},
      {game::SceneNumbers::kSlalom, "mode_slalom", list(game::LevelDataSlalom::kAssetFile)},
      {game::SceneNumbers::kDrift, "mode_drift", list(game::LevelDataDrift::kAssetFile)},
  };
}

}  // namespace

void BuildLevelGridPanel(MenuParts& parts) {
  WindowParts window = Window("LevelGrid", parts.canvas, kWindowSize, icons::kFlagCheckered, "levels_title", 620);
  parts.ui->levelGrid = window.root;
  auto* grid = window.root->gameObject()->AddComponent<game::LevelGrid>();
  grid->modes = LevelModes();

  RectTransform* heading = Place(Element("Mode", window.root), anchor::kTop, {0, -98}, {900, 60});
  grid->title = AddText(heading, "", Bold(typography::kHeadingSize - 6, palette::kHighlight));
  grid->title->wrap = false;
  RectTransform* area = ButtonGrid(window.root);
  for (int k = 0; k < game::LevelGrid::kPerPage; ++k) grid->buttons.emplace_back(LevelButtonAt(grid, area, k));
  area->gameObject()->GetComponent<engine::ui::GridLayoutGroup>()->ApplyLayout();
  PageRow(grid, window.root);

  FinishPopUp(parts, window.root, &game::Menu::BackLevels);
}

}  // namespace content::menu
