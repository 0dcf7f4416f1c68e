#include "game/progression/skill_award.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <numeric>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/data/save_fixture.h"
#include "game/progression/progression_fixture.h"
#include "game/progression/skill_pop.h"

namespace game {
namespace {

using engine::GameObject;

class SkillAwardTest : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    ladder = ShippedLadder();
    rankText = GameObject::CreateWith<engine::ui::RectTransform>("rank")->AddComponent<engine::ui::Text>();
  }

  SkillPop* Award() { return RunSkillAward(*ladder, PopTemplate(), rankText); }

  // The "i" of each recorded skill event, checking each line's form on the way.
  std::vector<int> RecordedRanks() const {
    std::vector<int> ranks;
    for (const std::string& line : AnalyticsLines()) {
      const auto json = nlohmann::json::parse(line);
      EXPECT_EQ(json["event"], "skill level");
      EXPECT_EQ(json["params"].size(), 1u);
      ranks.push_back(json["params"]["i"].get<int>());
    }
    return ranks;
  }

  std::shared_ptr<SkillData> ladder;
  engine::ui::Text* rankText = nullptr;
};

TEST_F(SkillAwardTest, APromotionIsAppliedNamedAndRecordedAtOnceAndPaidOnThePopUpsFirstFrame) {
  SaveManager* save = NewSave(0, 10, 5, 1);
  save->playerMoney = 500;
  auto* canvas = GameObject::CreateWith<engine::ui::RectTransform>("canvas")->transform();

  SkillPop* pop = RunSkillAward(*ladder, PopTemplate(), rankText, canvas);

  // Before the pop-up's first frame: the rank has risen and the pop-up knows what to show.
  ASSERT_NE(pop, nullptr);
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(pop->gameObject()->parent()->transform(), canvas);
  EXPECT_EQ(save->skillLevel, 1);
  EXPECT_EQ(pop->newSkill, 1);
  EXPECT_EQ(pop->rewardAmount, 1000);  // rank 0's reward, not rank 1's
  EXPECT_EQ(pop->titleText->text, "EN newskillunlock");
  EXPECT_EQ(rankText->text, "EN amateur");
  EXPECT_EQ(rankText->color, engine::Color::FromBytes(255, 175, 140));
  EXPECT_EQ(RecordedRanks(), std::vector<int>{1});
  // ... but nothing is paid or saved by the sequence.
  EXPECT_EQ(save->playerMoney, 500);
  EXPECT_FALSE(SaveManager::Store().Exists("gd"));
  EXPECT_EQ(pop->newSkillText->text, "");

  Frames(1);
  EXPECT_EQ(save->playerMoney, 1500);
  const GameData stored = StoredProgress();
  EXPECT_EQ(stored.playerMoney, 1500);
  EXPECT_EQ(stored.skillLevel, 1);
  EXPECT_EQ(pop->newSkillText->text, "EN amateur");
  EXPECT_EQ(pop->rewardText->text, "1,000");
}

TEST_F(SkillAwardTest, NothingHappensWhileTheRankIsIncomplete) {
  SaveManager* save = NewSave(0, 10, 4, 1);
  rankText->text = "kept";
  EXPECT_FALSE(CheckIfNewSkill(*ladder));
  EXPECT_EQ(Award(), nullptr);
  Frames(2);
  EXPECT_EQ(copies, 0);
  EXPECT_EQ(save->skillLevel, 0);
  EXPECT_EQ(rankText->text, "kept");
  EXPECT_TRUE(AnalyticsLines().empty());

  // The slalom level that reaches the target completes the rank at once.
  save->UnlockedSlalom(5);
  EXPECT_TRUE(CheckIfNewSkill(*ladder));
  EXPECT_NE(Award(), nullptr);
  EXPECT_EQ(save->skillLevel, 1);
}

TEST_F(SkillAwardTest, TheLastRankIsPaidAgainOnEveryAwardAndKept) {
  SaveManager* save = NewSave(7, 150, 1, 150);
  for (int award = 1; award <= 2; ++award) {
    SkillPop* pop = Award();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->titleText->text, "EN lastskillunlock");
    EXPECT_EQ(pop->newSkill, 7);
    EXPECT_EQ(pop->rewardAmount, 15000);
    Frames(1);
    EXPECT_EQ(save->playerMoney, 15000 * award);
  }
  EXPECT_EQ(save->skillLevel, 7);
  EXPECT_EQ(rankText->text, "EN master");
  EXPECT_EQ(RecordedRanks(), (std::vector<int>{7, 7}));
  EXPECT_EQ(StoredProgress().playerMoney, 30000);
}

TEST_F(SkillAwardTest, CountersPastSeveralRanksRaiseTheRankOneStepPerAward) {
  SaveManager* save = NewSave(0, 500, 500, 500);
  for (int award = 1; award <= 9; ++award) {
    ASSERT_NE(Award(), nullptr);
    EXPECT_EQ(save->skillLevel, std::min(award, 7));
    Frames(1);
  }
  int expected = 0;
  for (int rank = 0; rank < 7; ++rank) expected += ladder->skillLevels[static_cast<std::size_t>(rank)].reward;
  expected += 2 * ladder->skillLevels[7].reward;  // seven promotions, then the top rank twice
  EXPECT_EQ(save->playerMoney, expected);
  EXPECT_EQ(RecordedRanks(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 7, 7}));
}

TEST_F(SkillAwardTest, ThePopUpPaysOnceHowEverOftenItIsShown) {
  SaveManager* save = NewSave(2, 1, 15, 10);
  SkillPop* pop = Award();
  ASSERT_NE(pop, nullptr);
  Seconds(1.0f);
  EXPECT_EQ(save->playerMoney, 3000);

  pop->Close();
  EXPECT_FALSE(pop->gameObject()->activeSelf());
  pop->gameObject()->SetActive(true);
  Seconds(1.0f);
  EXPECT_EQ(save->playerMoney, 3000);
  EXPECT_EQ(StoredProgress().playerMoney, 3000);
  EXPECT_EQ(StoredProgress().skillLevel, 3);
}

TEST_F(SkillAwardTest, ATemplateWithoutAPopUpStillPaysTheReward) {
  SaveManager* save = NewSave(0, 10, 5, 1);
  LogCapture log;
  const engine::Prefab bare = [](engine::Transform* parent) { return GameObject::Create("empty", parent); };
  EXPECT_EQ(RunSkillAward(*ladder, bare, rankText), nullptr);
  EXPECT_TRUE(log.Mentions("has no SkillPop"));
  EXPECT_EQ(save->skillLevel, 1);
  EXPECT_EQ(save->playerMoney, 1000);
  EXPECT_EQ(StoredProgress().playerMoney, 1000);
  EXPECT_EQ(RecordedRanks(), std::vector<int>{1});
}

TEST_F(SkillAwardTest, WithoutASaveManagerNothingIsAwarded) {
  LogCapture log;
  EXPECT_FALSE(CheckIfNewSkill(*ladder));
  EXPECT_EQ(Award(), nullptr);
  EXPECT_EQ(copies, 0);
  EXPECT_TRUE(log.Mentions("there is no save manager"));
  EXPECT_TRUE(AnalyticsLines().empty());
}

}  // namespace
}  // namespace game
