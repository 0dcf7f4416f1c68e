// The slalom mode's rules: the clock, the gates taken in order, the finish and the failures, and
// what a finished run pays.
#include "game/levels/game_manager_slalom.h"

#include "engine/core/scene.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/data/scene_numbers.h"
#include "game/driving/control_ui.h"
#include "game/levels/car_position.h"
#include "game/levels/level_reward.h"
#include "game/levels/level_test_world.h"
#include "game/progression/skill_pop.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using engine::ui::RectTransform;

TEST(SlalomClock, RoundsToTheMillisecondBeforeSplittingAndNeverGoesBelowZero) {
  struct Case {
    float secondsLeft;
    int minutes, seconds;
  };
  // The split drops whole-second fractions, so rounding must come first: 9.9996 becomes 10.000 and
  // reads 10, while 9.9994 becomes 9.999 and reads 9. 59.9996 becomes 60.000 and carries into the
  // minutes as 1:00. A small rest such as 0.05 already reads 0:00, and a negative time is held at
  // zero.
  const Case cases[] = {
      {75.4f, 1, 15}, {9.9996f, 0, 10}, {9.9994f, 0, 9}, {59.9996f, 1, 0},
      {600.0f, 10, 0}, {0.05f, 0, 0},   {0.0f, 0, 0},    {-3.0f, 0, 0},
  };
  for (const Case& c : cases) {
    const SlalomClock clock = SlalomClockFor(c.secondsLeft);
    EXPECT_EQ(clock.minutes, c.minutes) << c.secondsLeft;
    EXPECT_EQ(clock.seconds, c.seconds) << c.secondsLeft;
  }
}

// A slalom scene (scene 2) built by hand: the level screens, and a course of `gates` gates on a
// straight along +z, gate k at z = 10 (k + 1), each a post pair with a thin trigger across the
// lane; an obstacle tagged "engel" beside the start at x = 4.
class SlalomTest : public LevelTestWorld {
 protected:
  void SetUp() override {
    LevelTestWorld::SetUp();
    engine::SceneManager::Register(SceneNumbers::kMenu, "menu", [] { GameObject::Create("menu"); });
    // The builder runs when the scene is loaded, not here, so it sees whatever the test has put in
    // the fixture's fields by then.
    engine::SceneManager::Register(SceneNumbers::kSlalom, "slalom", [this] { BuildScene(); });
  }

  static float GateZ(int k) { return 10.0f * static_cast<float>(k + 1); }

  engine::Prefab Course() {
    // The count is copied into the prefab, which therefore builds the same course even if the
    // field changes later.
    const int count = gates;
    return [count](Transform* parent) {
      GameObject* root = GameObject::Create("course", parent);
      GameObject::Create("start", root->transform())->AddComponent<CarPosition>();
      auto* manager = root->AddComponent<SlalomManager>();
      for (int k = 0; k < count; ++k) {
        GameObject* gate = GameObject::Create("gate " + std::to_string(k), root->transform());
        gate->transform()->setLocalPosition({0, 0, GateZ(k)});
        GameObject* line = GameObject::Create("line", gate->transform());
        auto* box = line->AddComponent<engine::BoxCollider>();
        box->setSize({4, 2, 0.4f});
        box->setIsTrigger(true);
        line->AddComponent<SlalomTrigger>()->thisObj = gate;
        // Gates are added in driving order; GateShown(k) and the expected values of currentFlag
        // both rely on index k being gate k along the lane.
        manager->flags.push_back(gate);
      }
      GameObject* cone = GameObject::Create("cone", root->transform());
      cone->transform()->setLocalPosition({4, 0, 0});
      // With the cone centred at x = 4 and one unit wide, its box spans x 3.5 to 4.5, which leaves
      // the lane at x = 0 clear for the tests that drive straight on.
      cone->AddComponent<engine::BoxCollider>()->setSize({1, 2, 1});
      cone->tag = "engel";
      return root;
    };
  }

  void BuildScene() {
    RectTransform* canvas = Element("Canvas", nullptr);
    canvas->gameObject()->AddComponent<engine::ui::Canvas>();
    auto* background = Element("background", canvas, false);
    background->gameObject()->AddComponent<engine::ui::Image>()->color.a = 0.0f;
    gameOverPanel = Element("gameOver", canvas, false)->gameObject();
    completedPanel = Element("completed", canvas, false)->gameObject();
    GameObject* controls = Element("controls", canvas)->gameObject();
    controls->AddComponent<ControlUI>();

    auto* m = GameObject::Create("GameManagerSlalom")->AddComponent<GameManagerSlalom>();
    auto list = std::make_shared<LevelDataSlalom>();
    // The 1000 is the fixed part of the pay that the finish test expects back, and the time limit
    // is taken from the fixture at this moment.
    list->levels.push_back({"straight", 1000, timeLimit, 5.0f, Course()});
    m->levelData = list;
    m->playerCars = Cars();
    m->skillData = TestLadder(1000);
    m->skillPop = [](Transform* parent) { return GameObject::CreateWith<RectTransform>("SkillPop", parent); };
    m->background = background;
    m->pause = Element("pause", canvas, false)->gameObject();
    m->settings = Element("settings", canvas, false)->gameObject();
    m->gameOver = gameOverPanel;
    m->completed = completedPanel;
    m->controlCanvas = controls;
    m->timeMin = minutes = Label("minutes", canvas);
    m->timeSec = seconds = Label("seconds", canvas);
    m->slalomScoreText = Label("score", completedPanel->transform());
    m->bonusScoreText = Label("bonus", completedPanel->transform());
    m->totalEarningText = Label("total", completedPanel->transform());
    m->skillLevelText = Label("rank", completedPanel->transform());
  }

  // Runs a single frame, which loads the scene but stops before its components have had their
  // first frame. Tests that look at the clock, the shown gates or the warning run one more frame
  // themselves.
  GameManagerSlalom* Start() {
    engine::SceneManager::LoadScene(SceneNumbers::kSlalom);
    Frames(1);
    EXPECT_NE(manager(), nullptr);
    return manager();
  }

  GameManagerSlalom* manager() const { return GameManagerSlalom::instance; }
  engine::Rigidbody* car() const { return manager()->currentCar->GetComponent<engine::Rigidbody>(); }

  // Drives the car along the lane at 8 units per second until it passes z.
  void DriveTo(float z) {
    // The speed is given once and the car is left to glide. It is stopped again at the end so that
    // later checks, and time spent waiting, start from a car at rest.
    car()->setVelocity({0, 0, 8});
    // A level that ends on the way also ends the drive, so callers may name a z behind the last
    // gate without the car having to reach it.
    for (int frame = 0; car()->position().z < z && !manager()->isGameEnded; ++frame) {
      // Bounds the loop for a car that is blocked. The assertion leaves only this helper; the
      // calling test carries on with its own checks.
      ASSERT_LT(frame, 2000) << "the car never reached z " << z;
      Frames(1);
    }
    car()->setVelocity({0, 0, 0});
  }

  bool GateShown(int k) const { return manager()->slalomManager->flags[static_cast<std::size_t>(k)]->activeSelf(); }

  // Both values shape the course and its clock while the scene is built, so a test must change
  // them before it calls Start().
  int gates = 3;
  float timeLimit = 60.0f;
  GameObject *gameOverPanel = nullptr, *completedPanel = nullptr;
  engine::ui::Text *minutes = nullptr, *seconds = nullptr;
};

TEST_F(SlalomTest, OnlyTheNextGateShowsAndPassingTheLastPaysAndUnlocks) {
  SaveManager* save = NewSave(1, 0);
  // Sets a known unlock level, so the 2 expected after the finish can only come from this run.
  save->UnlockedSlalom(1);
  const std::int32_t moneyBefore = save->PlayerMoney();
  Start();
  ASSERT_EQ(manager()->totalFlags, 3);
  Frames(1);
  EXPECT_TRUE(GateShown(0));
  EXPECT_FALSE(GateShown(1));
  EXPECT_FALSE(GateShown(2));

  // Stops at z = 12, past gate 0 at 10 and well short of gate 1 at 20, so exactly one gate is
  // counted.
  DriveTo(GateZ(0) + 2.0f);
  EXPECT_EQ(manager()->currentFlag, 1);
  EXPECT_FALSE(GateShown(0));
  EXPECT_TRUE(GateShown(1));
  EXPECT_FALSE(completedPanel->activeSelf());

  // One drive to z = 32 crosses gates 1 and 2 in turn, which takes the count from 1 to 3. Gate 2
  // must have become due on the way for this to work.
  DriveTo(GateZ(2) + 2.0f);
  EXPECT_EQ(manager()->currentFlag, 3);
  EXPECT_TRUE(manager()->isFinished);
  EXPECT_TRUE(completedPanel->activeSelf());
  EXPECT_FALSE(gameOverPanel->activeSelf());
  Seconds(2.0f);
  const std::int32_t paid = save->PlayerMoney() - moneyBefore;
  // The finish bonus is checked only against its limits, since its exact amount is not fixed by
  // the course.
  EXPECT_GE(paid, 1000 + kMinFinishBonus);
  EXPECT_LE(paid, 1000 + kMaxFinishBonus);
  EXPECT_EQ(save->UnlockedSlalom(), 2);
}

TEST_F(SlalomTest, AGateNotYetDueIsNotCountedWhenTheCarCrossesItsPlace) {
  NewSave(1, 0);
  Start();
  Frames(1);
  // Straight onto gate 1's line (the test car's front box across it), round gate 0.
  car()->setPosition({0, 0, GateZ(1) - 1.0f});
  // Several frames give the contact time to be reported, so an unchanged count means the gate was
  // passed over. Touching it early is not a failure either: the level goes on.
  Frames(3);
  EXPECT_EQ(manager()->currentFlag, 0);
  EXPECT_TRUE(GateShown(0));
  EXPECT_FALSE(manager()->isGameEnded);
}

TEST_F(SlalomTest, AOneGateCourseFinishesOnItsGateEvenWithTheClockNearlyOut) {
  gates = 1;
  timeLimit = 1.5f;
  NewSave(1, 0);
  Start();
  // Starts at z = 1 with a drive to z = 11 ahead: 10 units at 8 per second take 1.25 s of the 1.5
  // s on the clock, so the finish comes shortly before the time-out.
  car()->setPosition({0, 0, GateZ(0) - 9.0f});
  DriveTo(GateZ(0) + 1.0f);
  ASSERT_TRUE(manager()->isFinished) << "time left " << manager()->totalTime;
  EXPECT_GT(manager()->totalTime, 0.0f);
  EXPECT_TRUE(completedPanel->activeSelf());
}

TEST_F(SlalomTest, RunningOutOfTimeFailsAndPaysNothingAndTheClockNeverShowsBelowZero) {
  timeLimit = 2.0f;
  SaveManager* save = NewSave(1, 0);
  save->UnlockedSlalom(1);
  const std::int32_t moneyBefore = save->PlayerMoney();
  Start();
  // Checked before the manager's first frame, because the warning colours the label on the very
  // next one.
  EXPECT_EQ(seconds->color, engine::Color::White());
  Frames(1);
  // Under ten seconds from the start: the warning runs at once.
  EXPECT_FALSE(manager()->doOnce);
  EXPECT_EQ(seconds->color, (engine::Color{1, 0, 0, 1}));
  Seconds(2.5f);
  EXPECT_TRUE(gameOverPanel->activeSelf());
  EXPECT_FALSE(completedPanel->activeSelf());
  EXPECT_EQ(minutes->text, "00");
  EXPECT_EQ(seconds->text, "00");
  // A failed run must leave both the money and the unlocked level as they were.
  EXPECT_EQ(save->PlayerMoney(), moneyBefore);
  EXPECT_EQ(save->UnlockedSlalom(), 1);
  // The red pulse ends white after its twenty half-second plays.
  Seconds(10.5f);
  EXPECT_EQ(seconds->color, engine::Color::White());
}

TEST_F(SlalomTest, TheClockShowsMinutesAndSecondsAndWarnsOnceAtTenSeconds) {
  timeLimit = 75.4f;
  NewSave(1, 0);
  Start();
  Frames(1);
  EXPECT_EQ(minutes->text, "01");
  EXPECT_EQ(seconds->text, "15");
  // doOnce stays true until the warning has run and is false from then on, so it tells whether the
  // ten-second mark has been handled.
  EXPECT_TRUE(manager()->doOnce);
  // Moves the clock to just above ten seconds, so a single frame of countdown is enough to set the
  // warning off.
  manager()->totalTime = 10.02f;
  Frames(1);
  EXPECT_FALSE(manager()->doOnce);
  EXPECT_EQ(seconds->color, (engine::Color{1, 0, 0, 1}));
}

TEST_F(SlalomTest, ACrashFailsAtOnceButNeverUndoesAFinish) {
  NewSave(1, 0);
  Start();
  Frames(1);
  car()->setPosition({3.0f, 0, 0});  // into the cone
  Frames(2);
  EXPECT_TRUE(manager()->isCrashed);
  EXPECT_TRUE(gameOverPanel->activeSelf());
  // Gates no longer count once the level has ended.
  car()->setPosition({0, 0, GateZ(0) - 1.0f});
  // One unit before gate 0 the car's front box lies across the trigger, as in the gate 1 test
  // above. The count stays at 0 because the level is over, not because the gate was missed.
  Frames(2);
  EXPECT_EQ(manager()->currentFlag, 0);
}

TEST_F(SlalomTest, ACrashAfterTheLastGateLeavesTheSuccessPanelAlone) {
  gates = 1;
  NewSave(1, 0);
  Start();
  DriveTo(GateZ(0) + 1.0f);
  ASSERT_TRUE(manager()->isFinished);
  // Reports the crash directly instead of steering into an obstacle, so the check rests only on
  // how the manager treats a crash after the finish.
  manager()->CarCrashed();
  EXPECT_FALSE(gameOverPanel->activeSelf());
  EXPECT_TRUE(completedPanel->activeSelf());
}

}  // namespace
}  // namespace game
