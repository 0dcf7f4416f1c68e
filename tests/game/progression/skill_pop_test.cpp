#include "game/progression/skill_pop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/ui/image.h"
#include "game/progression/progression_fixture.h"

namespace game {
namespace {

class SkillPopTest : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    save = NewSave(4, 1, 1, 1);
    pop = engine::Instantiate(PopTemplate())->GetComponent<SkillPop>();
    pop->newSkill = 3;
    pop->rewardAmount = 2500;
  }

  static float Scale(const engine::Transform* t) { return t->localScale().x; }
  std::vector<int> ShownStars() const {
    std::vector<int> shown;
    for (int i = 0; i < SkillPop::kStarCount; ++i) {
      if (pop->stars[static_cast<std::size_t>(i)]->activeSelf()) shown.push_back(i);
    }
    return shown;
  }

  SaveManager* save = nullptr;
  SkillPop* pop = nullptr;
};

TEST_F(SkillPopTest, TheStarsAppearOneEveryPointFourSecondsInOneOfTheThreeOrders) {
  std::vector<int> revealed;
  std::vector<int> revealFrames;
  for (int frame = 1; frame <= 5 * 32; ++frame) {
    const std::vector<int> before = ShownStars();
    Frames(1);
    const std::vector<int> after = ShownStars();
    ASSERT_LE(after.size(), before.size() + 1) << "two stars at once on frame " << frame;
    for (int star : after) {
      if (std::find(before.begin(), before.end(), star) == before.end()) {
        revealed.push_back(star);
        revealFrames.push_back(frame);
      }
    }
  }
  ASSERT_EQ(revealed.size(), 10u);
  EXPECT_THAT(pop->starOrders, testing::Contains(testing::ElementsAreArray(revealed)));
  // No star shows on the first frame; each wait is 0.4 s (13 frames of 1/32 s, counted from the
  // frame the wait began).
  EXPECT_EQ(revealFrames.front(), 14);
  for (std::size_t k = 1; k < revealFrames.size(); ++k) EXPECT_EQ(revealFrames[k] - revealFrames[k - 1], 13);

  Seconds(0.6f);
  for (auto& star : pop->stars) EXPECT_FLOAT_EQ(Scale(star->transform()), 1.0f);
}

TEST_F(SkillPopTest, TheFirstFrameFadesTheBackdropGrowsThePanelThenTheButtonAndFillsTheTexts) {
  Frames(1);
  EXPECT_TRUE(pop->background->gameObject()->activeSelf());
  EXPECT_EQ(pop->newSkillText->text, "EN rookie");
  EXPECT_EQ(pop->newSkillText->color, engine::Color::White());  // the pop-up names the rank uncoloured
  EXPECT_EQ(pop->rewardText->text, "2,500");
  EXPECT_EQ(save->playerMoney, 2500);

  Seconds(0.5f - kFrame);  // half a second into the panel's ease-out-quint growth
  EXPECT_NEAR(Scale(pop->infoImg), 1.0f - 0.5f * 0.5f * 0.5f * 0.5f * 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(Scale(pop->okBtn), 0.0f);
  EXPECT_NEAR(pop->background->gameObject()->GetComponent<engine::ui::Image>()->color.a, 0.95f, 1e-5f);
  Seconds(1.5f);  // 2 s: the panel is grown, the button about to start
  EXPECT_FLOAT_EQ(Scale(pop->infoImg), 1.0f);
  EXPECT_FLOAT_EQ(Scale(pop->okBtn), 0.0f);
  Seconds(0.5f);
  EXPECT_NEAR(Scale(pop->okBtn), 1.0f - 0.5f * 0.5f * 0.5f * 0.5f * 0.5f, 1e-4f);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(Scale(pop->okBtn), 1.0f);
}

TEST_F(SkillPopTest, TheRewardIsWrittenInTheCurrentCulture) {
  engine::ScopedCulture turkish(engine::Culture::Turkish());
  Frames(1);
  EXPECT_EQ(pop->rewardText->text, "2.500");
}

TEST_F(SkillPopTest, RanksOffTheLadderLeaveTheRankText) {
  pop->newSkillText->text = "kept";
  for (int rank : {-1, 8, 42}) {
    pop->SetVisibleContent(rank);
    EXPECT_EQ(pop->newSkillText->text, "kept");
  }
  pop->SetVisibleContent(7);
  EXPECT_EQ(pop->newSkillText->text, "EN master");
}

TEST_F(SkillPopTest, ScalingAStarShowsItAndGrowsItLinearly) {
  engine::GameObject* star = pop->stars[4];
  pop->ScaleStar(star);
  pop->ScaleStar(nullptr);
  EXPECT_TRUE(star->activeSelf());
  Frames(12);
  EXPECT_NEAR(Scale(star->transform()), 12 * kFrame / 0.6f, 1e-4f);
}

TEST(SkillPopOrders, EachDrawSelectsItsOrdering) {
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}};
  for (auto [draw, order] : cases) EXPECT_EQ(SkillPop::OrderForDraw(draw), order) << draw;
}

TEST(SkillPopOrders, EveryOrderingShowsEachStarOnce) {
  const SkillPop pop;
  for (const SkillPop::StarOrder& order : pop.starOrders) {
    EXPECT_THAT(order, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
  }
}

}  // namespace
}  // namespace game
