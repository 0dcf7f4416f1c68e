// The rank rows of the skill panel and the scrolling list that holds them.

#include "content/menu/skill_rows.h"

#include <string>

#include "content/ui_kit/graphics.h"
#include "content/ui_kit/panels.h"
#include "engine/core/game_object.h"
#include "engine/platform/number_format.h"
#include "engine/ui/rect_mask_2d.h"
#include "game/progression/skill_rules.h"

namespace content::menu {

using namespace ui_kit;
using engine::ui::Image;
using engine::ui::Text;

namespace {

constexpr float kRowHeight = 104;
constexpr float kRowGap = 10;
constexpr float kListPadding = 10;    // above the first row and below the last
constexpr float kRowSideInset = 10;   // between the rows and the viewport's sides
constexpr float kViewportInset = 6;   // between the viewport and the track's edges
constexpr float kMarkSize = 68;       // the state marks at a row's right end
constexpr float kMarkInset = 18;
constexpr Vector2 kChipSize{190, 62};  // a requirement
constexpr Vector2 kRewardSize{220, 62};
constexpr float kFirstChipX = 428;
constexpr float kChipGap = 12;
// The name and the status line under it.
constexpr float kTextX = 110;
constexpr Vector2 kNameSize{310, 46};
constexpr float kNameY = 18;
constexpr Vector2 kStatusSize{310, 34};
constexpr float kStatusY = -24;
constexpr float kCornerRadius = 20;  // of the Card shape, for the flat shade of a locked row

float ContentHeight(int rowCount) {
  return 2 * kListPadding + static_cast<float>(rowCount) * kRowHeight +
         static_cast<float>(rowCount > 0 ? rowCount - 1 : 0) * kRowGap;
}

RectTransform* MarkAt(RectTransform* parent) {
  return Place(Element("Mark", parent), anchor::kRight, {-kMarkInset, 0}, {kMarkSize, kMarkSize});
}

// A disc with one of the theme's white symbols (tick, padlock) on it.
void AddSymbolMark(RectTransform* parent, Color disc, ThemeSprite symbol) {
  RectTransform* mark = MarkAt(parent);
  AddImage(mark, ThemeSprites::Get().Sprite(ThemeSprite::Circle), disc);
  const float inset = kMarkSize * 0.22f;
  AddImage(Layer("Symbol", mark, {inset, inset, inset, inset}), ThemeSprites::Get().Sprite(symbol), Color::White())
      ->preserveAspect = true;
}

Text* AddStatus(RectTransform* parent, std::string key, Color color) {
  RectTransform* status = Place(Element("Caption", parent), anchor::kLeft, {kTextX, kStatusY}, kStatusSize);
  Text* text = AddLabel(status, std::move(key), Aligned(Regular(typography::kCaptionSize - 2, color), TextAnchor::MiddleLeft));
  text->wrap = false;
  return text;
}

// The rank's number on a disc, and its name beside it.
void AddTitle(SkillRow& made, RectTransform* row, int rank) {
  RectTransform* badge = Place(Element("Badge", row), anchor::kLeft, {18, 0}, {72, 72});
  made.badge = AddImage(badge, ThemeSprites::Get().Sprite(ThemeSprite::Circle), palette::kTextMuted);
  AddText(Layer("Number", badge), std::to_string(rank + 1), Bold(typography::kBodySize + 4, palette::kTextOnLight))->wrap =
      false;

  RectTransform* name = Place(Element("Name", row), anchor::kLeft, {kTextX, kNameY}, kNameSize);
  made.name = AddLabel(name, game::RankNameKey(rank), Aligned(Bold(typography::kBodySize + 2), TextAnchor::MiddleLeft));
  made.name->wrap = false;
}

struct Requirement {
  Image* icon = nullptr;
  Text* value = nullptr;
};

// A requirement: the mode's badge and, until the row shows the current rank's progress, the
// target.
Requirement AddRequirement(RectTransform* row, std::string name, float x, const game::SkillData& data,
                           game::Enums::LevelTypes mode, std::int32_t target) {
  RectTransform* chip = Place(Element(std::move(name), row), anchor::kLeft, {x, 0}, kChipSize);
  AddShape(chip, ThemeSprite::ProgressTrack, Color::White(), "Back")->raycastTarget = false;
  Requirement parts;
  const float iconSize = kChipSize.y - 10;
  parts.icon = AddImage(Place(Element("Icon", chip), anchor::kLeft, {5, 0}, {iconSize, iconSize}), data.SpriteOf(mode),
                        Color::White());
  parts.icon->preserveAspect = true;
  RectTransform* value = Place(Element("Value", chip), anchor::kLeft, {iconSize + 8, 0},
                               {kChipSize.x - iconSize - 20, kChipSize.y});
  parts.value = AddText(value, engine::ToString(target), Bold(typography::kBodySize - 2));
  parts.value->wrap = false;
  return parts;
}

Text* AddReward(RectTransform* row, std::int32_t reward) {
  RectTransform* pill = Place(Element("Reward", row), anchor::kRight, {-(2 * kMarkInset + kMarkSize), 0}, kRewardSize);
  AddShape(pill, ThemeSprite::ProgressTrack, Color::White(), "Back")->raycastTarget = false;
  const float coin = kRewardSize.y - 14;
  AddCoin(Place(Element("Coin", pill), anchor::kLeft, {7, 0}, {coin, coin}), coin * 0.45f);
  RectTransform* value = Place(Element("Value", pill), anchor::kRight, {-16, 0}, {kRewardSize.x - coin - 28, kRewardSize.y});
  Text* text = AddText(value, engine::Format("{0:n0}", reward),
                       Aligned(Bold(typography::kBodySize - 4, palette::kMoney), TextAnchor::MiddleRight));
  text->wrap = false;
  return text;
}

// The current rank's marks: the row lit up with a highlight border and a gift for the bonus the
// rank pays. Made before the row's contents, so that the highlight lies under them.
engine::GameObject* AddBonus(RectTransform* row) {
  RectTransform* bonus = Layer("Bonus", row);
  AddShape(bonus, ThemeSprite::Card, palette::kHighlight, "Border")->raycastTarget = false;
  AddShape(Layer("Inner", bonus, {4, 4, 4, 4}), ThemeSprite::Card, palette::kCardSelected, "Face")->raycastTarget = false;
  AddBadge(MarkAt(bonus), palette::kMoney, icons::kGift, 34, palette::kMoneyDark);
  return bonus->gameObject();
}

engine::GameObject* AddTick(RectTransform* row) {
  RectTransform* tick = Layer("Tick", row);
  AddSymbolMark(tick, palette::kConfirm, ThemeSprite::CheckMark);
  AddStatus(tick, "skill_row_done", palette::kConfirm);
  return tick->gameObject();
}

// A rank not reached yet: the row dimmed under a shade, a padlock and the word for it. Made last,
// so that the shade covers the row's contents.
engine::GameObject* AddLock(RectTransform* row) {
  RectTransform* lock = Layer("Lock", row);
  Image* shade = AddImage(Layer("Shade", lock), nullptr, palette::kBackdropBottom.WithAlpha(0.55f));
  shade->cornerRadius = kCornerRadius;
  AddSymbolMark(lock, palette::kDisabled, ThemeSprite::Lock);
  AddStatus(lock, "skill_row_locked", palette::kTextMuted);
  return lock->gameObject();
}

}  // namespace

SkillList BuildSkillList(RectTransform* parent, Vector2 position, Vector2 size, int rowCount) {
  SkillList list;
  list.root = Place(Element("Rows", parent), anchor::kCenter, position, size);
  // The track takes pointers, so that a drag starting between two rows scrolls too.
  AddRow(list.root, palette::kTrack)->raycastTarget = true;

  RectTransform* viewport = Layer("Viewport", list.root, {kViewportInset, kViewportInset, kViewportInset, kViewportInset});
  viewport->gameObject()->AddComponent<engine::ui::RectMask2D>();
  list.content = StretchAcross(Element("Content", viewport), 1, 0, ContentHeight(rowCount));

  list.scroll = list.root->gameObject()->AddComponent<engine::ui::ScrollRect>();
  list.scroll->content = list.content;
  list.scroll->viewport = viewport;
  list.scroll->horizontal = false;
  list.scroll->vertical = true;
  return list;
}

SkillRow BuildSkillRow(const SkillList& list, const game::SkillData& data, int rank) {
  SkillRow made;
  game::SkillRowParts& parts = made.parts;
  parts.skillIndex = rank;
  const game::Skill* skill = data.Rank(rank);
  if (!skill) return made;

  const float top = kListPadding + static_cast<float>(rank) * (kRowHeight + kRowGap);
  RectTransform* row = StretchAcross(Element("Row" + std::to_string(rank), list.content), 1, top, kRowHeight, kRowSideInset);
  parts.row = row->gameObject();
  // The row's face takes pointers: a drag on a row scrolls the list.
  AddShape(row, ThemeSprite::Card, palette::kCard, "Face");

  parts.bonusObj = AddBonus(row);
  AddTitle(made, row, rank);
  parts.infoText = AddStatus(row, "skill_row_current", palette::kHighlight);
  parts.infoText->gameObject()->name = "Info";

  const Requirement first = AddRequirement(row, "First", kFirstChipX, data, skill->levelType_1, skill->max_1);
  const Requirement second =
      AddRequirement(row, "Second", kFirstChipX + kChipSize.x + kChipGap, data, skill->levelType_2, skill->max_2);
  parts.firstImg = first.icon;
  parts.firstText = first.value;
  parts.secondImg = second.icon;
  parts.secondText = second.value;
  parts.rewardText = AddReward(row, skill->reward);

  parts.tickObj = AddTick(row);
  parts.lockObj = AddLock(row);
  return made;
}

}  // namespace content::menu
