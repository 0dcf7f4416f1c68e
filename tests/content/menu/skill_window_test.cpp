// The menu's skill panel as the player sees it: a row for every rank of the ladder with its name,
// requirements and reward, the rows' marks and the progress following the saved rank and unlock
// counters, the list scrolled to the current rank, and the texts following the language.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "content/asset_paths.h"
#include "content/content_test_world.h"
#include "content/menu/mode_badges.h"
#include "engine/core/game_object.h"
#include "engine/platform/number_format.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/save_manager.h"
#include "game/menu/ui_manager.h"
#include "game/progression/skill_data.h"

namespace content {
namespace {

using engine::GameObject;
using game::Enums;

constexpr const char* kRows = "Canvas/SkillLevel/Rows/Viewport/Content/Row";

struct Progress {
  int rank = 0;
  int parking = 1;
  int slalom = 1;
  int drift = 1;
};

class SkillWindowTest : public ContentTestWorld {
 protected:
  void SetUp() override {
    ContentTestWorld::SetUp();
    SkipFirstRun();
    auto loaded = game::SkillData::Load(AssetDirectory() / game::SkillData::kAssetFile);
    ASSERT_TRUE(loaded);
    ladder = std::move(*loaded);
  }

  // Starts the menu on saved progress and opens the skill panel from the bottom bar.
  void OpenWith(const Progress& p) {
    Load(0);
    game::SaveManager& save = *game::SaveManager::instance;
    save.skillLevel = p.rank;
    save.unlockedParking = p.parking;
    save.unlockedSlalom = p.slalom;
    save.unlockedDrift = p.drift;
    save.SaveGameData();
    Load(0);
    Open();
  }
  void Open() {
    Tap("Canvas/DownMenu/Skill");
    Seconds(1);
  }
  void Close() {
    Tap("Canvas/SkillLevel/Back");
    Seconds(1);
  }

  static GameObject* Row(int rank, const std::string& part = {}) {
    return Find(kRows + std::to_string(rank) + (part.empty() ? "" : "/" + part));
  }
  static std::string TextOf(int rank, const std::string& part) {
    GameObject* element = Row(rank, part);
    EXPECT_NE(element, nullptr) << "row " << rank << " " << part;
    return element ? element->GetComponent<engine::ui::Text>()->text : std::string();
  }
  static bool Shown(int rank, const char* part) { return Row(rank, part)->activeSelf(); }

  static const game::UIManager& Ui() { return *game::UIManager::instance; }

  static const std::shared_ptr<engine::ui::Sprite>& BadgeOf(Enums::LevelTypes mode) {
    const menu::ModeBadges& badges = menu::ModeBadges::Get();
    return mode == Enums::LevelTypes::Parking ? badges.parking
           : mode == Enums::LevelTypes::Slalom ? badges.slalom
                                               : badges.drift;
  }

  game::SkillData ladder;
};

TEST_F(SkillWindowTest, EveryRankHasARowWithItsNameRequirementsAndReward) {
  OpenWith({});
  const std::array<const char*, 8> names{"Beginner", "Amateur", "Disciple", "Rookie",
                                         "Drift King", "F1 Racer", "Pilot", "Master"};
  ASSERT_EQ(ladder.skillLevels.size(), names.size());
  for (int rank = 0; rank < 8; ++rank) {
    SCOPED_TRACE("rank " + std::to_string(rank));
    const game::Skill& skill = ladder.skillLevels[static_cast<std::size_t>(rank)];
    ASSERT_NE(Row(rank), nullptr);
    EXPECT_EQ(TextOf(rank, "Name"), names[static_cast<std::size_t>(rank)]);
    EXPECT_EQ(TextOf(rank, "Badge/Number"), std::to_string(rank + 1));
    EXPECT_EQ(TextOf(rank, "Reward/Value"), engine::Format("{0:n0}", skill.reward));
    EXPECT_EQ(Row(rank, "First/Icon")->GetComponent<engine::ui::Image>()->sprite, BadgeOf(skill.levelType_1));
    EXPECT_EQ(Row(rank, "Second/Icon")->GetComponent<engine::ui::Image>()->sprite, BadgeOf(skill.levelType_2));
    // The name and its disc wear the rank's colour, as the panel's heading does for the rank.
    const engine::Color color = Row(rank, "Name")->GetComponent<engine::ui::Text>()->color;
    EXPECT_EQ(Row(rank, "Badge")->GetComponent<engine::ui::Image>()->color, color);
    if (rank > 0) {
      // Ranks not being worked on show their targets.
      EXPECT_EQ(TextOf(rank, "First/Value"), std::to_string(skill.max_1));
      EXPECT_EQ(TextOf(rank, "Second/Value"), std::to_string(skill.max_2));
    }
  }
  EXPECT_EQ(Row(8), nullptr);
  // The three mode badges are distinct pictures.
  EXPECT_NE(BadgeOf(Enums::LevelTypes::Parking), BadgeOf(Enums::LevelTypes::Slalom));
  EXPECT_NE(BadgeOf(Enums::LevelTypes::Slalom), BadgeOf(Enums::LevelTypes::Drift));
  ASSERT_NE(BadgeOf(Enums::LevelTypes::Drift), nullptr);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Marks per row: P passed (tick), C current (bonus mark and the info line), L locked.
TEST_F(SkillWindowTest, MarksProgressAndRankNameFollowTheSavedProgress) {
  struct Case {
    const char* name;
    Progress progress;
    const char* marks;
    const char* percent;
    float fill;
    const char* rankName;
    const char* first;  // the current row's requirements
    const char* second;
  };
  const std::vector<Case> cases{
      {"fresh save", {}, "CLLLLLLL", "15", 0.15f, "Beginner", "1/10", "1/5"},
      {"rank 0 met, not yet promoted", {0, 10, 5, 1}, "CLLLLLLL", "100", 1.0f, "Beginner", "10/10", "5/5"},
      {"promoted past rank 0", {1, 10, 5, 1}, "PCLLLLLL", "35", 0.35f, "Amateur", "10/20", "1/5"},
      {"mid ladder, counters past a target", {3, 28, 30, 12}, "PPPCLLLL", "85", 0.85f, "Rookie", "28/40", "25/25"},
      {"top row passed by its counters early", {2, 150, 3, 150}, "PPCLLLLP", "60", 0.6f, "Disciple", "3/15", "10/10"},
      {"top rank met", {7, 150, 60, 150}, "PPPPPPPP", "100", 1.0f, "Master", "150/150", "150/150"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWith(c.progress);
    for (int rank = 0; rank < 8; ++rank) {
      SCOPED_TRACE("row " + std::to_string(rank));
      const char mark = c.marks[rank];
      EXPECT_EQ(Shown(rank, "Tick"), mark == 'P');
      EXPECT_EQ(Shown(rank, "Bonus"), mark == 'C');
      EXPECT_EQ(Shown(rank, "Info"), mark == 'C');
      EXPECT_EQ(Shown(rank, "Lock"), mark == 'L');
    }
    const int current = c.progress.rank;
    EXPECT_EQ(TextOf(current, "First/Value"), c.first);
    EXPECT_EQ(TextOf(current, "Second/Value"), c.second);
    EXPECT_EQ(Ui().skillProcess->text, c.percent);
    EXPECT_NEAR(Ui().skillFillImg->fillAmount, c.fill, 1e-5f);
    EXPECT_EQ(Ui().skillLevelName->text, c.rankName);
  }
}

// The part of the screen an element covers, bottom and top.
std::pair<float, float> VerticalSpan(const GameObject* element) {
  const auto corners = static_cast<const engine::ui::RectTransform*>(element->transform())->GetWorldCorners();
  float low = corners[0].y, high = corners[0].y;
  for (const auto& corner : corners) {
    low = std::min(low, corner.y);
    high = std::max(high, corner.y);
  }
  return {low, high};
}

TEST_F(SkillWindowTest, TheListOpensOnTheCurrentRankAndScrollsByDragging) {
  const GameObject* viewport = nullptr;
  for (int rank : {0, 4, 7}) {
    SCOPED_TRACE("rank " + std::to_string(rank));
    OpenWith({rank, 1, 1, 1});
    viewport = Find("Canvas/SkillLevel/Rows/Viewport");
    ASSERT_NE(viewport, nullptr);
    const auto [viewLow, viewHigh] = VerticalSpan(viewport);
    const auto [rowLow, rowHigh] = VerticalSpan(Row(rank));
    EXPECT_GE(rowLow, viewLow - 0.01f);
    EXPECT_LE(rowHigh, viewHigh + 0.01f);
  }
  // All eight rows do not fit: at the top rank the first row is scrolled out of view, and a
  // finger pulling the list down brings it back.
  EXPECT_GT(VerticalSpan(Row(0)).first, VerticalSpan(viewport).second);
  auto* list = static_cast<engine::ui::RectTransform*>(Find("Canvas/SkillLevel/Rows")->transform());
  const engine::Vector2 from = list->ScreenCenter() + engine::Vector2(0, 150);
  Harness().Drag(from, from - engine::Vector2(0, 450), 0.5f);
  Seconds(1);
  EXPECT_LE(VerticalSpan(Row(0)).second, VerticalSpan(viewport).second + 0.01f);
  EXPECT_GE(VerticalSpan(Row(0)).first, VerticalSpan(viewport).first - 0.01f);
}

TEST_F(SkillWindowTest, TextsFollowALanguageChangeMadeWhileThePanelWasClosed) {
  OpenWith({});
  EXPECT_EQ(Ui().skillLevelName->text, "Beginner");
  Close();
  Tap("Canvas/DownMenu/Settings");
  Seconds(1);
  Tap("Canvas/Settings/Language");
  Tap("Canvas/Settings/Back");
  Seconds(1);
  Open();
  EXPECT_EQ(Ui().skillLevelName->text, "Acemi");
  EXPECT_EQ(TextOf(0, "Name"), "Acemi");
  EXPECT_EQ(TextOf(0, "Info"), "Devam ediyor");
  EXPECT_EQ(TextOf(1, "Lock/Caption"), "Kilitli");
}

}  // namespace
}  // namespace content
