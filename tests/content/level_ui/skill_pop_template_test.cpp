// The skill promotion pop-up's template: its SkillPop is fully wired, and a copy plays out, pays
// and closes.

#include <gtest/gtest.h>

#include <set>

#include "content/level_ui/level_hud_test_world.h"
#include "content/level_ui/skill_pop_template.h"
#include "content/ui_kit/localized_text.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/platform/number_format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/data/car_data_asset.h"
#include "game/data/save_manager.h"
#include "game/progression/skill_pop.h"
#include "game/progression/skill_rules.h"

namespace content::level_ui {
namespace {

using engine::GameObject;
using engine::Vector3;

class SkillPopTemplateTest : public LevelHudTest {};

TEST_F(SkillPopTemplateTest, CopyCarriesAWiredSkillPopWithHiddenStars) {
  Build();
  GameObject* levelCanvas = Find("LevelCanvas");
  struct Case {
    const char* where;
    engine::Transform* parent;
    bool ownCanvas;
  } const cases[] = {{"scene root", nullptr, true}, {"level canvas", levelCanvas->transform(), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    GameObject* copy = engine::Instantiate(SkillPopPrefab(), c.parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<engine::ui::Canvas>() != nullptr, c.ownCanvas);
    auto* pop = copy->GetComponent<game::SkillPop>();
    ASSERT_NE(pop, nullptr);
    ASSERT_TRUE(pop->titleText && pop->newSkillText && pop->rewardText);
    ASSERT_TRUE(pop->background && pop->infoImg && pop->okBtn);
    for (engine::Transform* part : {pop->titleText->transform(), pop->newSkillText->transform(),
                                    pop->rewardText->transform(), static_cast<engine::Transform*>(pop->background.get()),
                                    static_cast<engine::Transform*>(pop->infoImg.get()),
                                    static_cast<engine::Transform*>(pop->okBtn.get())}) {
      EXPECT_TRUE(IsUnder(part->gameObject(), copy)) << part->gameObject()->name;
    }
    // The title is the skill award's to write: nothing localises it over.
    EXPECT_EQ(pop->titleText->GetComponent<ui_kit::LocalizedText>(), nullptr);
    EXPECT_EQ(pop->background->gameObject()->GetComponentsInChildren<engine::ui::Graphic>(true).size(), 1u);
    EXPECT_EQ(pop->background->gameObject()->GetComponent<engine::ui::Image>()->color.a, 0);
    EXPECT_EQ(pop->infoImg->localScale(), Vector3(0, 0, 1));
    EXPECT_EQ(pop->okBtn->localScale(), Vector3(0, 0, 1));
    std::set<GameObject*> stars;
    for (const auto& star : pop->stars) {
      ASSERT_NE(star.get(), nullptr);
      stars.insert(star);
      EXPECT_FALSE(star->activeSelf()) << star->name;
      EXPECT_EQ(star->transform()->localScale().x, 0) << star->name;
      EXPECT_EQ(star->transform()->localScale().y, 0) << star->name;
      EXPECT_TRUE(IsUnder(star, pop->infoImg->gameObject())) << star->name;
    }
    EXPECT_EQ(stars.size(), static_cast<std::size_t>(game::SkillPop::kStarCount));
    engine::DestroyImmediate(copy);
  }
}

TEST_F(SkillPopTemplateTest, CopyPlaysOutPaysAndClosesOnOk) {
  auto* save = GameObject::Create("SaveManager")->AddComponent<game::SaveManager>();
  save->carData = game::SharedCarDataAsset();
  Build();
  const std::int32_t before = save->PlayerMoney();

  // As the skill award sequence sets it up before the pop-up's first frame.
  GameObject* copy = engine::Instantiate(SkillPopPrefab());
  auto* pop = copy->GetComponent<game::SkillPop>();
  pop->rewardAmount = 1500;
  pop->newSkill = 2;
  pop->titleText->text = "promoted";
  Seconds(5);

  EXPECT_EQ(save->PlayerMoney(), before + 1500);
  EXPECT_EQ(pop->titleText->text, "promoted");
  EXPECT_EQ(pop->newSkillText->text, game::Localised(game::RankNameKey(2)));
  EXPECT_EQ(pop->rewardText->text, engine::Format("{0:n0}", 1500));
  EXPECT_NEAR(pop->background->gameObject()->GetComponent<engine::ui::Image>()->color.a, 0.95f, 1e-3f);
  EXPECT_EQ(pop->infoImg->localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(pop->okBtn->localScale(), Vector3(1, 1, 1));
  for (const auto& star : pop->stars) {
    EXPECT_TRUE(star->activeSelf()) << star->name;
    EXPECT_NEAR(star->transform()->localScale().x, 1, 1e-4f) << star->name;
  }

  FingerTap(pop->okBtn->gameObject());
  EXPECT_FALSE(copy->activeSelf());
}

}  // namespace
}  // namespace content::level_ui
