// The drift mode's rules: the drift test, scoring and breaks, the multiplier and its best step,
// barrier hits, the time-out and what a finished level pays.
#include "game/levels/game_manager_drift.h"

#include <cmath>

#include "engine/core/scene.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/data/scene_numbers.h"
#include "game/driving/control_ui.h"
#include "game/levels/car_position.h"
#include "game/levels/level_resolution.h"
#include "game/levels/level_test_world.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using engine::ui::RectTransform;

TEST(DriftTest, ScoresOnlyStrictlyAboveTheSpeedAndPastTheAngleEitherWay) {
  struct Case {
    float speed, angle;
    bool scores;
  };
  const Case cases[] = {
      {6.0f, 30.0f, false},  {6.01f, 30.0f, true},   {10.0f, 7.0f, false}, {10.0f, -7.0f, false},
      {10.0f, 7.01f, true},  {10.0f, -7.01f, true},  {10.0f, 0.0f, false}, {-10.0f, 30.0f, false},
      {30.0f, -60.0f, true}, {5.99f, 45.0f, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsScoringSlide(c.speed, c.angle, 6.0f), c.scores) << c.speed << " m/s at " << c.angle;
  }
}

TEST(DriftReward, PaysTheBonusWithTheLevelExtraTheScoreAndTheCombo) {
  struct Case {
    std::int32_t score, levelBonus, levelIndex, combo;
    DriftReward expected;
  };
  const Case cases[] = {
      // The score pays a tenth up to 5000 and a twentieth above it.
      {5000, 100, 0, 0, {5000, 100, 500, 0, 600}},
      {5001, 100, 0, 0, {5001, 100, 250, 0, 350}},
      {999, 0, 0, 0, {999, 0, 99, 0, 99}},
      // 10 more bonus per level index, growing no more from index 100 on.
      {0, 200, 5, 0, {0, 250, 0, 0, 250}},
      {0, 200, 99, 0, {0, 1190, 0, 0, 1190}},
      {0, 200, 100, 0, {0, 1200, 0, 0, 1200}},
      {0, 200, 101, 0, {0, 1200, 0, 0, 1200}},
      // 120 per multiplier step.
      {2000, 300, 2, 3, {2000, 320, 200, 3, 880}},
      {0, 0, 0, 10, {0, 0, 0, 10, 1200}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DriftRewardFor(c.score, c.levelBonus, c.levelIndex, c.combo), c.expected)
        << c.score << " points, bonus " << c.levelBonus << ", index " << c.levelIndex << ", combo " << c.combo;
  }
}

TEST(DriftReward, AHugeLevelNumberOrScoreStopsAtTheLimitOfMoney) {
  const DriftReward r = DriftRewardFor(2147483647, 2147483647, 2147483647, 10);
  EXPECT_EQ(r.bonus, 2147483647);
  EXPECT_EQ(r.total, 2147483647);
}

// A drift scene (scene 3) built by hand: the level screens with the drift display, a pad whose
// start faces +z at the origin, and a barrier map of one box tagged "engel" at x = 30. The test
// car has no wheels and no drag: given a velocity it glides on unchanged, so its drift angle is
// the angle of that velocity to +z.
class DriftLevelTest : public LevelTestWorld {
 protected:
  static constexpr float kBarrierX = 30.0f;

  void SetUp() override {
    LevelTestWorld::SetUp();
    engine::SceneManager::Register(SceneNumbers::kMenu, "menu", [] { GameObject::Create("menu"); });
    engine::SceneManager::Register(SceneNumbers::kDrift, "drift", [this] { BuildScene(); });
  }

  static engine::Prefab Pad() {
    return [](Transform* parent) {
      GameObject* root = GameObject::Create("pad", parent);
      GameObject::Create("start", root->transform())->AddComponent<CarPosition>();
      return root;
    };
  }

  static engine::Prefab Barriers() {
    return [](Transform* parent) {
      GameObject* root = GameObject::Create("barriers", parent);
      GameObject* wall = GameObject::Create("tyre wall", root->transform());
      wall->transform()->setLocalPosition({kBarrierX, 0, 0});
      wall->AddComponent<engine::BoxCollider>()->setSize({2, 2, 2});
      wall->tag = "engel";
      return root;
    };
  }

  void BuildScene() {
    const LevelScreens screens = BuildLevelScreens("tryAgain");
    RectTransform* canvas = screens.canvas;
    tryAgainPanel = screens.failed;
    completedPanel = screens.completed;

    auto* m = GameObject::Create("GameManagerDrift")->AddComponent<GameManagerDrift>();
    auto list = std::make_shared<LevelDataDrift>();
    list->barrierMaps.push_back(Barriers());
    list->levels.push_back({"pad", 0, 400, target, 2 * target, timeLimit, Pad()});
    m->levelData = list;
    WireSession(*m, screens, Cars(), TestLadder(1000));
    m->tryAgain = tryAgainPanel;
    m->timeMin = Label("minutes", canvas);
    m->timeSec = seconds = Label("seconds", canvas);
    m->targetScoreText = targetText = Label("target", canvas);
    m->totalDriftScoreText = totalText = Label("total", canvas);
    m->instantDriftScoreText = instantText = Label("instant", canvas);
    m->X_MultiplierText = multiplierText = Label("multiplier", canvas);
    effect = Element("drift display", canvas, false)->gameObject();
    effect->transform()->setLocalScale({1, 0, 1});
    m->driftScoreEffect = effect;
    slider = Element("break indicator", canvas)->gameObject()->AddComponent<engine::ui::Slider>();
    m->driftLoseTimeSlider = slider;
    m->driftScoreText = scoreLine = Label("score", completedPanel->transform());
    m->bonusScoreText = bonusLine = Label("bonus", completedPanel->transform());
    m->comboScoreText = comboLine = Label("combo", completedPanel->transform());
    m->totalEarningText = earningLine = Label("earning", completedPanel->transform());
    m->skillLevelText = Label("rank", completedPanel->transform());
    m->skillLevelTextFail = failRank = Label("rank fail", tryAgainPanel->transform());
  }

  GameManagerDrift* Start() {
    engine::SceneManager::LoadScene(SceneNumbers::kDrift);
    Frames(1);  // the scene becomes active at the end of this frame
    Frames(1);  // the first frame of its components
    EXPECT_NE(manager(), nullptr);
    return manager();
  }

  GameManagerDrift* manager() const { return GameManagerDrift::instance; }
  DriftManager* drift() const { return manager()->driftManager; }
  engine::Rigidbody* car() const { return manager()->currentCar->GetComponent<engine::Rigidbody>(); }

  // The car glides at `speed` with its velocity `angle` degrees to the right of its heading.
  void Slide(float speed, float angle) {
    const float a = angle * 3.14159265f / 180.0f;
    car()->setVelocity({speed * std::sin(a), 0, speed * std::cos(a)});
  }

  std::int32_t target = 1000;
  float timeLimit = 60.0f;
  GameObject *tryAgainPanel = nullptr, *completedPanel = nullptr, *effect = nullptr;
  engine::ui::Slider* slider = nullptr;
  engine::ui::Text *seconds = nullptr, *targetText = nullptr, *totalText = nullptr, *instantText = nullptr,
                   *multiplierText = nullptr, *scoreLine = nullptr, *bonusLine = nullptr, *comboLine = nullptr,
                   *earningLine = nullptr, *failRank = nullptr;
};

TEST_F(DriftLevelTest, StartsWithTheTargetShownAndTheCarTunedWithItsDriftComponents) {
  NewSave(1, 0);
  Start();
  ASSERT_NE(drift(), nullptr);
  ASSERT_NE(manager()->driftAddOn, nullptr);
  EXPECT_EQ(drift()->vehicle.get(), manager()->currentCar.get());
  EXPECT_EQ(targetText->text, "1000");
  EXPECT_EQ(totalText->text, "0");
  EXPECT_FLOAT_EQ(manager()->totalTime, timeLimit - kFrame);
  ASSERT_NE(manager()->barriers, nullptr);
  EXPECT_EQ(manager()->barriers->transform()->Find("tyre wall")->position().x, kBarrierX);
  // The tune-up ran on the car's first frame.
  EXPECT_FALSE(manager()->currentCar->tractionControl);
  EXPECT_EQ(manager()->currentCar->maxSteerAngle, DriftTuneUp::kSteerAngle);
  // The hit block of a new car is over from the first frame.
  EXPECT_EQ(drift()->nextDriftTime, 0.0f);
}

TEST_F(DriftLevelTest, ADriftScoresEachFrameAndABreakOfUpToItsLimitKeepsItAlive) {
  NewSave(1, 0);
  Start();
  // Frames of exactly 0.5 s: angle bonus trunc(30 * 5 * 0.5) = 75, frame points trunc(12.5 + 75).
  Slide(10.0f, 30.0f);
  drift()->Tick(0.5f);
  EXPECT_TRUE(drift()->isDriftActive);
  EXPECT_EQ(drift()->angleBonus, 75);
  EXPECT_EQ(drift()->realInstantScore, 87);
  EXPECT_EQ(manager()->totalDriftScore, 87);
  EXPECT_EQ(totalText->text, "87");
  EXPECT_EQ(instantText->text, "87");
  EXPECT_EQ(multiplierText->text, "x1");
  EXPECT_TRUE(effect->activeSelf());
  Slide(10.0f, -30.0f);  // the other way round counts the same
  drift()->Tick(0.5f);
  EXPECT_EQ(manager()->totalDriftScore, 174);
  EXPECT_EQ(drift()->instantScore, 174);

  // A break: the level score keeps growing by the last frame's points, the drift's stands.
  Slide(10.0f, 0.0f);
  drift()->Tick(0.5f);
  drift()->Tick(1.0f);  // 1.5 s of break exactly: the drift lives on
  EXPECT_TRUE(drift()->isDriftActive);
  EXPECT_EQ(manager()->totalDriftScore, 174 + 2 * 87);
  EXPECT_EQ(drift()->instantScore, 174);
  EXPECT_EQ(instantText->text, "174");
  EXPECT_FLOAT_EQ(drift()->driftLooseTimeRadialValue, 0.0f);

  // Sliding again picks the same drift up, its break forgotten.
  Slide(10.0f, 30.0f);
  drift()->Tick(0.5f);
  EXPECT_EQ(drift()->instantScore, 174 + 87);
  EXPECT_EQ(drift()->driftPauseTime, 0.0f);
  EXPECT_EQ(drift()->driftLooseTimeRadialValue, 1.0f);
  const std::int32_t scored = manager()->totalDriftScore;

  // A break strictly longer than 1.5 s ends it; what was earned stays.
  Slide(10.0f, 0.0f);
  drift()->Tick(1.5f);
  EXPECT_TRUE(drift()->isDriftActive);
  drift()->Tick(0.25f);
  EXPECT_FALSE(drift()->isDriftActive);
  EXPECT_EQ(drift()->instantScore, 0);
  EXPECT_EQ(manager()->totalDriftScore, scored + 87);  // only the 1.5 s frame added points
  drift()->Tick(0.5f);
  EXPECT_EQ(manager()->totalDriftScore, scored + 87);
  // The display pops out and hides.
  Seconds(0.5f);
  EXPECT_FALSE(effect->activeSelf());
}

TEST_F(DriftLevelTest, TheMultiplierStepsAfterEachTwoSecondsUpToTwoAndItsBestStepIsKept) {
  NewSave(1, 0);
  Start();
  Slide(10.0f, 30.0f);
  // With 0.5 s frames the timer reads 0.5 .. 2.0 and then 2.5 (still counting at exactly 2),
  // and the step comes on the next frame: one step every six frames.
  for (int frame = 0; frame < 5; ++frame) drift()->Tick(0.5f);
  EXPECT_FLOAT_EQ(drift()->xMultiplier, 1.0f);
  drift()->Tick(0.5f);
  EXPECT_FLOAT_EQ(drift()->xMultiplier, 1.1f);
  EXPECT_EQ(manager()->comboCount, 1);
  EXPECT_EQ(multiplierText->text, "x1.1");
  for (int frame = 0; frame < 12; ++frame) drift()->Tick(0.5f);
  EXPECT_EQ(manager()->comboCount, 3);
  EXPECT_EQ(multiplierText->text, "x1.3");
  // The multiplier scales no points.
  EXPECT_EQ(drift()->realInstantScore, 87);

  // A break too long ends the drift; a shorter next drift does not lower the best step.
  Slide(10.0f, 0.0f);
  drift()->Tick(2.0f);
  EXPECT_FLOAT_EQ(drift()->xMultiplier, 1.0f);
  Slide(10.0f, 30.0f);
  for (int frame = 0; frame < 6; ++frame) drift()->Tick(0.5f);
  EXPECT_EQ(multiplierText->text, "x1.1");
  EXPECT_EQ(manager()->comboCount, 3);

  // Held long enough the multiplier reaches 2 in ten steps and stays there.
  for (int frame = 0; frame < 6 * 12; ++frame) drift()->Tick(0.5f);
  EXPECT_FLOAT_EQ(drift()->xMultiplier, 2.0f);
  EXPECT_EQ(manager()->comboCount, 10);
  EXPECT_EQ(multiplierText->text, "x2");
}

TEST_F(DriftLevelTest, EveryMultiplierStepCountsAsItsWholeTenth) {
  NewSave(1, 0);
  Start();
  Slide(10.0f, 30.0f);
  for (int step = 1; step <= 10; ++step) {
    for (int frame = 0; frame < 6; ++frame) drift()->Tick(0.5f);
    EXPECT_EQ(manager()->comboCount, step);
  }
}

TEST_F(DriftLevelTest, ABarrierHitEndsTheDriftAndBlocksScoringForTwoSeconds) {
  NewSave(1, 0);
  Start();
  Slide(10.0f, 30.0f);
  for (int frame = 0; frame < 6; ++frame) drift()->Tick(0.5f);
  ASSERT_FLOAT_EQ(drift()->xMultiplier, 1.1f);
  const std::int32_t earned = manager()->totalDriftScore;

  car()->setVelocity({0, 0, 0});
  car()->setPosition({kBarrierX - 1.5f, 0, 0});  // into the tyre wall
  Frames(2);
  ASSERT_TRUE(drift()->isCarHit);
  EXPECT_FALSE(drift()->isDriftActive);
  EXPECT_FLOAT_EQ(drift()->xMultiplier, 1.0f);
  EXPECT_EQ(manager()->totalDriftScore, earned);
  EXPECT_FALSE(manager()->isGameEnded);  // a hit is no failure

  car()->setPosition({0, 0, 0});
  Slide(10.0f, 30.0f);
  Seconds(1.8f);
  EXPECT_EQ(manager()->totalDriftScore, earned);
  EXPECT_FALSE(drift()->isDriftActive);
  Seconds(0.4f);
  EXPECT_FALSE(drift()->isCarHit);
  EXPECT_TRUE(drift()->isDriftActive);
  EXPECT_GT(manager()->totalDriftScore, earned);
}

TEST_F(DriftLevelTest, TheBreakIndicatorSnapsNearItsEnds) {
  NewSave(1, 0);
  Start();
  struct Case {
    float shown, value, expected;
  };
  const Case cases[] = {
      {0.5f, 0.96f, 1.0f},   {0.99f, 0.96f, 0.99f}, {0.97f, 0.99f, 1.0f}, {0.5f, 0.04f, 0.0f},
      {0.01f, 0.04f, 0.01f}, {0.03f, 0.01f, 0.0f},  {0.5f, 0.5f, 0.5f},   {0.1f, 0.9f, 0.9f},
  };
  for (const Case& c : cases) {
    slider->setValue(c.shown);
    manager()->SetDriftLooseTimeRadial(c.value);
    EXPECT_FLOAT_EQ(slider->value(), c.expected) << "shown " << c.shown << ", value " << c.value;
  }
}

struct TimeOutCase {
  std::int32_t score;
  bool finishes;
};

class DriftTimeOutTest : public DriftLevelTest, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(DriftTimeOutTest, TheScoreDecidesThePanelAndOnlySuccessChangesTheRecord) {
  const TimeOutCase c = GetParam();
  timeLimit = 1.0f;
  SaveManager* save = NewSave(1, 0);
  save->UnlockedDrift(1);
  const std::int32_t moneyBefore = save->PlayerMoney();
  Start();
  manager()->totalDriftScore = c.score;
  manager()->comboCount = 3;
  Seconds(1.2f);
  ASSERT_TRUE(manager()->isGameEnded);
  EXPECT_EQ(completedPanel->activeSelf(), c.finishes);
  EXPECT_EQ(tryAgainPanel->activeSelf(), !c.finishes);
  EXPECT_EQ(seconds->text, "00");
  Seconds(2.0f);
  if (c.finishes) {
    const DriftReward paid = DriftRewardFor(c.score, 400, 0, 3);
    EXPECT_EQ(save->PlayerMoney() - moneyBefore, paid.total);
    EXPECT_EQ(save->UnlockedDrift(), 2);
    EXPECT_EQ(scoreLine->text, std::to_string(c.score));
    EXPECT_EQ(bonusLine->text, "400");
    EXPECT_EQ(comboLine->text, "3 x 120");
    EXPECT_EQ(earningLine->text, std::to_string(paid.total));
  } else {
    EXPECT_EQ(save->PlayerMoney(), moneyBefore);
    EXPECT_EQ(save->UnlockedDrift(), 1);
    EXPECT_EQ(earningLine->text, "-");
    EXPECT_NE(failRank->text, "-");
  }
}

// One point short of the target, the target exactly, and above it.
INSTANTIATE_TEST_SUITE_P(AroundTheTarget, DriftTimeOutTest,
                         ::testing::Values(TimeOutCase{999, false}, TimeOutCase{1000, true},
                                           TimeOutCase{1300, true}));

TEST_F(DriftLevelTest, ASlideHeldToTheEndOfTheClockEarnsPointsAndEndsOnThePanelTheyCallFor) {
  timeLimit = 3.0f;
  target = 100;
  SaveManager* save = NewSave(1, 0);
  save->UnlockedDrift(1);
  Start();
  Slide(9.0f, 25.0f);
  Seconds(3.2f);
  ASSERT_TRUE(manager()->isGameEnded);
  EXPECT_TRUE(completedPanel->activeSelf());
  EXPECT_EQ(save->UnlockedDrift(), 2);
  // The points scored frame by frame up to the time-out are what the panel counts up.
  const std::int32_t scored = manager()->reward.score;
  EXPECT_GT(scored, 100);
  EXPECT_GE(std::stoi(totalText->text), scored);
  Seconds(2.0f);
  EXPECT_EQ(scoreLine->text, std::to_string(scored));
}

TEST_F(DriftLevelTest, OnARepeatOfTheListTheTargetRisesAndTheTimeStays) {
  timeLimit = 40.0f;
  NewSave(2, 0);  // one entry: level 2 is its first repeat
  Start();
  EXPECT_EQ(manager()->targetScore, DriftTargetScore(1000, 2000, 1));
  EXPECT_EQ(targetText->text, "1300");
  EXPECT_FLOAT_EQ(manager()->totalTime, 40.0f - kFrame);
  EXPECT_EQ(manager()->levelIndex, 1);
  EXPECT_EQ(manager()->realLevelIndex, 0);
}

}  // namespace
}  // namespace game
