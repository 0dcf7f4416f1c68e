#include "content/level_ui/skill_pop_template.h"

#include <cstddef>
#include <string>

#include "content/ui_kit/buttons.h"
#include "content/ui_kit/graphics.h"
#include "content/ui_kit/panels.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "game/progression/skill_pop.h"

namespace content::level_ui {

using namespace ui_kit;

namespace {

constexpr Vector2 kPanelSize{1000, 800};
constexpr float kStarSpacing = 90;
constexpr float kStarSize = 72;
constexpr float kStarsBase = 196;  // the arc's ends; its middle is kStarsRise higher
constexpr float kStarsRise = 64;
// Over the level canvas and its panels.
constexpr int kSortingOrder = 10;
constexpr engine::Vector3 kHidden{0, 0, 1};

RectTransform* Root(engine::Transform* parent) {
  if (auto* rect = dynamic_cast<RectTransform*>(parent); rect && rect->rootCanvas()) {
    return Stretch(Element("SkillPop", rect));
  }
  engine::GameObject* root = engine::GameObject::CreateWith<RectTransform>("SkillPop", parent);
  root->AddComponent<engine::ui::Canvas>()->sortingOrder = kSortingOrder;
  return static_cast<RectTransform*>(root->transform());
}

// The title the skill award writes: a plain text, so nothing rewrites it afterwards.
engine::ui::Text* GoldRibbon(RectTransform* panel) {
  RectTransform* ribbon = Place(Element("Ribbon", panel), {{0.5f, 1}, {0.5f, 0.5f}}, {0, 0}, {780, 108});
  AddShape(ribbon, ThemeSprite::Button, palette::kMoney, "Face")->raycastTarget = false;
  engine::ui::Text* title =
      AddText(Layer("Title", ribbon, {24, 7, 24, 0}), {}, Bold(typography::kHeadingSize - 4, palette::kTextOnLight));
  title->wrap = false;
  return title;
}

// Ten stars along a shallow arc over the trophy, hidden and at scale 0 until the pop-up shows them.
void Stars(game::SkillPop& pop, RectTransform* panel) {
  const float half = (game::SkillPop::kStarCount - 1) * kStarSpacing / 2;
  for (std::size_t i = 0; i < pop.stars.size(); ++i) {
    const float x = static_cast<float>(i) * kStarSpacing - half;
    const float y = kStarsBase + kStarsRise * (1 - (x / half) * (x / half));
    RectTransform* star = Place(Element("Star" + std::to_string(i), panel), anchor::kCenter, {x, y},
                                {kStarSize, kStarSize});
    AddIcon(star, icons::kStar, kStarSize - 8, palette::kStar);
    star->setLocalScale(kHidden);
    star->gameObject()->SetActive(false);
    pop.stars[i] = star->gameObject();
  }
}

void RewardRow(game::SkillPop& pop, RectTransform* panel) {
  RectTransform* row = Place(Element("Reward", panel), anchor::kCenter, {0, -232}, {620, 100});
  AddRow(row, palette::kCardSelected);
  AddRowCaption(row, icons::kGift, "skill_pop_reward", 320);
  AddCoin(Place(Element("Coin", row), anchor::kRight, {-24, 0}, {62, 62}), 26);
  RectTransform* amount = Place(Element("Amount", row), anchor::kRight, {-100, 0}, {260, 90});
  pop.rewardText = AddText(amount, "0", Aligned(Bold(typography::kMoneySize + 4, palette::kMoney), TextAnchor::MiddleRight));
  pop.rewardText->wrap = false;
}

engine::GameObject* BuildSkillPop(engine::Transform* parent) {
  RectTransform* root = Root(parent);
  auto* pop = root->gameObject()->AddComponent<game::SkillPop>();

  RectTransform* background = Stretch(Element("Background", root));
  AddImage(background, nullptr, palette::kBackdropBottom.WithAlpha(0))->raycastTarget = true;
  pop->background = background;

  RectTransform* panel = Place(Element("Info", root), anchor::kCenter, {0, 0}, kPanelSize);
  AddShape(panel, ThemeSprite::Panel, Color::White(), "Frame");
  panel->setLocalScale(kHidden);
  pop->infoImg = panel;
  pop->titleText = GoldRibbon(panel);
  Stars(*pop, panel);

  RectTransform* badge = Place(Element("Badge", panel), anchor::kCenter, {0, 84}, {170, 170});
  AddBadge(badge, palette::kMoney, icons::kTrophy, 92, palette::kMoneyDark);
  RectTransform* caption = Place(Element("Caption", panel), anchor::kCenter, {0, -40}, {900, 50});
  AddLabel(caption, "skill_pop_rank", Regular(typography::kBodySize, palette::kTextMuted))->wrap = false;
  RectTransform* name = Place(Element("RankName", panel), anchor::kCenter, {0, -108}, {900, 90});
  pop->newSkillText = AddText(name, {}, Bold(typography::kTitleSize - 12, palette::kText));
  pop->newSkillText->wrap = false;
  RewardRow(*pop, panel);

  ButtonParts ok = PillButton("Ok", panel, palette::kConfirm, icons::kCheck, "ok");
  PlaceOnBottomEdge(ok.rect, {340, 112});
  ok.rect->setLocalScale(kHidden);
  OnClick(ok.button, pop, &game::SkillPop::Close);
  pop->okBtn = ok.rect;
  return root->gameObject();
}

}  // namespace

engine::Prefab SkillPopPrefab() { return BuildSkillPop; }

}  // namespace content::level_ui
