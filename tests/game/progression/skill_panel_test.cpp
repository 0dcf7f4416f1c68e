#include "game/progression/skill_panel.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/data/save_fixture.h"
#include "game/menu/ui_manager.h"
#include "game/progression/progression_fixture.h"
#include "game/progression/set_skill_state.h"
#include "game/progression/set_skill_text.h"
#include "game/progression/skill_level.h"
#include "game/progression/skill_manager.h"

namespace game {
namespace {

using engine::GameObject;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using L = Enums::LevelTypes;

GameObject* Node(const std::string& name, engine::Transform* parent) {
  return GameObject::CreateWith<RectTransform>(name, parent);
}

// A skill panel as a layout would make it: the UI reference holder's progress text, bar and rank
// name, and a panel with one row per rank, every mark of a row shown.
class SkillPanelTest : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    ladder = ShippedLadder();
    ladder->spriteParking = std::make_shared<engine::ui::Sprite>();
    ladder->spriteSlalom = std::make_shared<engine::ui::Sprite>();
    ladder->spriteDrift = std::make_shared<engine::ui::Sprite>();

    GameObject* canvas = Node("Canvas", nullptr);
    canvas->AddComponent<engine::ui::Canvas>();
    ui = canvas->AddComponent<UIManager>();
    ui->skillProcess = Node("skillProcess", canvas->transform())->AddComponent<Text>();
    ui->skillLevelName = Node("skillLevelName", canvas->transform())->AddComponent<Text>();
    ui->skillFillImg = Node("skillFillImg", canvas->transform())->AddComponent<Image>();
    ui->skillFillImg->fillAmount = 0.0f;
    panel = Node("skillLevel", canvas->transform());
    for (int rank = 0; rank < SkillData::kRankCount; ++rank) rows[static_cast<std::size_t>(rank)] = NewRow(rank);
  }

  SkillRowParts NewRow(int rank) const {
    SkillRowParts parts;
    parts.skillIndex = rank;
    parts.row = Node("row " + std::to_string(rank), panel->transform());
    engine::Transform* row = parts.row->transform();
    parts.bonusObj = Node("bonus", row);
    parts.tickObj = Node("tick", row);
    parts.lockObj = Node("lock", row);
    parts.infoText = Node("info", row)->AddComponent<Text>();
    parts.firstText = Node("first", row)->AddComponent<Text>();
    parts.secondText = Node("second", row)->AddComponent<Text>();
    parts.rewardText = Node("reward", row)->AddComponent<Text>();
    parts.firstImg = Node("firstImg", row)->AddComponent<Image>();
    parts.secondImg = Node("secondImg", row)->AddComponent<Image>();
    return parts;
  }

  SkillManager* Bind() { return BindSkillPanel(panel, ladder, rows); }

  enum class Row { Passed, Current, Locked };
  static void ExpectRow(const SkillRowParts& parts, Row state) {
    SCOPED_TRACE("row " + std::to_string(parts.skillIndex));
    EXPECT_EQ(parts.tickObj->activeSelf(), state == Row::Passed);
    EXPECT_EQ(parts.bonusObj->activeSelf(), state == Row::Current);
    EXPECT_EQ(parts.infoText->gameObject()->activeSelf(), state == Row::Current);
    EXPECT_EQ(parts.lockObj->activeSelf(), state == Row::Locked);
  }

  void ExpectProgress(const std::string& text, float fill) const {
    EXPECT_EQ(ui->skillProcess->text, text);
    EXPECT_NEAR(ui->skillFillImg->fillAmount, fill, 1e-6f);
  }

  std::shared_ptr<SkillData> ladder;
  UIManager* ui = nullptr;
  GameObject* panel = nullptr;
  std::array<SkillRowParts, SkillData::kRankCount> rows;
};

TEST_F(SkillPanelTest, OpeningThePanelShowsTheRankItsProgressAndEveryRow) {
  NewSave(2, 1, 15, 5);  // Disciple: slalom 15 of 15, drift 5 of 10
  panel->SetActive(false);
  SkillManager* manager = Bind();
  EXPECT_NE(panel->GetComponent<SkillLevel>(), nullptr);

  panel->SetActive(true);
  Frames(1);
  EXPECT_EQ(manager->currentSkill, 2);
  ExpectProgress("75", 0.75f);
  EXPECT_EQ(ui->skillLevelName->text, "EN disciple");
  EXPECT_EQ(ui->skillLevelName->color, engine::Color::FromBytes(255, 200, 140));

  ExpectRow(rows[0], Row::Passed);
  ExpectRow(rows[1], Row::Passed);
  ExpectRow(rows[2], Row::Current);
  for (int rank = 3; rank < 8; ++rank) ExpectRow(rows[static_cast<std::size_t>(rank)], Row::Locked);
  const SkillRowParts& current = rows[2];
  EXPECT_EQ(current.firstText->text, "15/15");
  EXPECT_EQ(current.firstImg->sprite, ladder->spriteSlalom);
  EXPECT_EQ(current.secondText->text, "5/10");
  EXPECT_EQ(current.secondImg->sprite, ladder->spriteDrift);
  EXPECT_EQ(current.rewardText->text, "3,000");
  // Only the current row fills its requirements.
  EXPECT_EQ(rows[3].firstText->text, "");
}

TEST_F(SkillPanelTest, TheProgressTextAndBarFollowTheCountersOfTheRankShown) {
  SaveManager* save = NewSave(0, 1, 1, 1);
  SkillManager* manager = Bind();
  struct Case {
    int rank, parking, slalom, drift;
    const char* text;
    float fill;
  };
  const Case cases[] = {
      {0, 10, 4, 1, "90", 0.9f},     // parking 10 of 10, slalom 4 of 5
      {0, 1, 1, 1, "15", 0.15f},     // a first run
      {0, 30, 1, 1, "60", 0.6f},     // a counter past its target gives only its half
      {3, 20, 25, 1, "75", 0.75f},   // Rookie: parking 20 of 40, slalom 25 of 25
      {7, 75, 1, 150, "75", 0.75f},  // Master: parking 75 of 150, drift 150 of 150
      {7, 150, 1, 150, "100", 1.0f},
      {7, 400, 1, 900, "100", 1.0f},
      // A rank complete below the top (the next finished level promotes) shows as full.
      {2, 1, 60, 60, "100", 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("rank " + std::to_string(c.rank));
    save->skillLevel = c.rank;
    save->UnlockedParking(c.parking);
    save->UnlockedSlalom(c.slalom);
    save->UnlockedDrift(c.drift);
    manager->Start();
    EXPECT_EQ(manager->currentSkill, c.rank);
    ExpectProgress(c.text, c.fill);
  }
}

TEST_F(SkillPanelTest, ARankOffTheLadderShowsNoProgressButKeepsThePanelWorking) {
  NewSave(9, 1, 1, 1);
  ui->skillProcess->text = "kept";
  ui->skillLevelName->text = "kept";
  Bind();
  Frames(1);
  ExpectProgress("kept", 0.0f);
  EXPECT_EQ(ui->skillLevelName->text, "kept");
  for (int rank = 0; rank < 8; ++rank) ExpectRow(rows[static_cast<std::size_t>(rank)], Row::Passed);
}

TEST_F(SkillPanelTest, TheTopRowShowsPassedOnceParkingAndDriftReach150) {
  SaveManager* save = NewSave(3, 1, 1, 1);
  struct Case {
    int rank, parking, drift;
    Row top;
  };
  const Case cases[] = {
      {3, 150, 150, Row::Passed}, {3, 149, 150, Row::Locked}, {3, 150, 149, Row::Locked},
      {3, 900, 900, Row::Passed}, {7, 150, 150, Row::Passed}, {7, 150, 10, Row::Current},
  };
  SetSkillState* top = BindSkillRow(rows[7], ladder);
  for (const Case& c : cases) {
    SCOPED_TRACE("parking " + std::to_string(c.parking) + ", drift " + std::to_string(c.drift));
    save->skillLevel = c.rank;
    save->UnlockedParking(c.parking);
    save->UnlockedDrift(c.drift);
    top->gameObject()->SetActive(false);
    top->gameObject()->SetActive(true);
    ExpectRow(rows[7], c.top);
  }
  // The rule is the top row's alone.
  BindSkillRow(rows[4], ladder);
  ExpectRow(rows[4], Row::Passed);  // rank 7 is above row 4
  save->skillLevel = 3;
  rows[4].row->SetActive(false);
  rows[4].row->SetActive(true);
  ExpectRow(rows[4], Row::Locked);
}

TEST_F(SkillPanelTest, ARowRefreshesEachTimeItIsEnabledAndHoldsCountersAtTheTarget) {
  SaveManager* save = NewSave(0, 4, 2, 1);
  SetSkillState* row = BindSkillRow(rows[0], ladder);  // bound while active: refreshed at once
  EXPECT_EQ(row->skillIndex, 0);
  EXPECT_EQ(rows[0].firstText->text, "4/10");
  EXPECT_EQ(rows[0].firstImg->sprite, ladder->spriteParking);
  EXPECT_EQ(rows[0].secondText->text, "2/5");
  EXPECT_EQ(rows[0].rewardText->text, "1,000");

  save->UnlockedParking(12);
  rows[0].row->SetActive(false);
  rows[0].row->SetActive(true);
  EXPECT_EQ(rows[0].firstText->text, "10/10");

  save->skillLevel = 1;
  rows[0].row->SetActive(false);
  rows[0].row->SetActive(true);
  ExpectRow(rows[0], Row::Passed);
}

TEST_F(SkillPanelTest, MissingPartsAreLeftAlone) {
  NewSave(0, 4, 2, 1);
  LogCapture log;
  SkillRowParts sparse;
  sparse.row = rows[0].row;
  sparse.tickObj = rows[0].tickObj;
  BindSkillRow(sparse, nullptr);
  EXPECT_TRUE(log.Mentions("skill row 0: the rank is not on the ladder"));
  EXPECT_FALSE(rows[0].tickObj->activeSelf());
  EXPECT_EQ(BindSkillRow(SkillRowParts{}, ladder), nullptr);
  EXPECT_EQ(BindSkillPanel(nullptr, ladder, rows), nullptr);
}

TEST_F(SkillPanelTest, ACounterTextShowsItsModeHeldAtTheTarget) {
  NewSave(0, 12, 3, 40);
  struct Case {
    L mode;
    int maxRate;
    const char* text;
    int currentLevel;
  };
  const Case cases[] = {
      {L::Parking, 10, "10/10", 10},
      {L::Slalom, 5, "3/5", 3},
      {L::Drift, 150, "40/150", 40},
      {static_cast<L>(3), 10, "kept", 0},  // no mode: the text stays
  };
  for (const Case& c : cases) {
    GameObject* holder = Node("counter", panel->transform());
    holder->SetActive(false);
    auto* own = holder->AddComponent<Text>();
    own->text = "kept";
    auto* counter = holder->AddComponent<SetSkillText>();
    counter->levelType = c.mode;
    counter->maxRate = c.maxRate;
    holder->SetActive(true);
    EXPECT_EQ(counter->txt.get(), own);
    EXPECT_EQ(own->text, c.text);
    EXPECT_EQ(counter->currentLevel, c.currentLevel);
  }
}

}  // namespace
}  // namespace game
