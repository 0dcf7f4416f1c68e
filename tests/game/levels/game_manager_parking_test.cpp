#include "game/levels/game_manager_parking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/analytics.h"
#include "engine/platform/files.h"
#include "engine/vehicle/vehicle_physics.h"
#include "game/data/const.h"
#include "game/data/record_json.h"
#include "game/data/save_fixture.h"
#include "game/levels/car_crash.h"
#include "game/levels/level_resolution.h"
#include "game/levels/level_reward.h"
#include "game/levels/level_test_world.h"

namespace game {
namespace {

GameData StoredProgress() {
  engine::RecordLoad load = SaveManager::Store().Load(Const::GAME_DATA_FILE);
  if (load.status != engine::RecordLoadStatus::Ok) return GameData{};
  return ParseRecord<GameData>(load.json).value_or(GameData{});
}

bool IsPlainNumber(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// ---- level start ----------------------------------------------------------------------------

TEST_F(ParkingTest, TheSelectedLevelsLayoutAndTheCarArePlacedBeforeAnyOtherComponentsFirstFrame) {
  NewSave(7, 7);  // past the end of the five entries
  GameManagerParking* m = StartLevel();
  ASSERT_TRUE(m->updateControl);
  EXPECT_EQ(m->levelIndex, 6);
  EXPECT_EQ(m->realLevelIndex, ParkingEntryIndex(6, 5).value());
  EXPECT_EQ(m->layout->name, "layout " + std::to_string(m->realLevelIndex));
  ASSERT_NE(m->currentCar, nullptr);
  EXPECT_EQ(m->carRigidbody->gameObject(), m->currentCar->gameObject());
  EXPECT_NE(m->currentCar->GetComponent<CarCrash>(), nullptr);
  EXPECT_FLOAT_EQ(m->carPos.z, 0.0f);  // the layout's CarPosition, not the fallback (0, 0, 4)
  // The controls looked for the car on their first frame and found it.
  Frames(1);
  EXPECT_EQ(ControlUI::instance->vehicleInput.get(), input());
}

struct BrokenData {
  const char* name;
  int levels;  // -1: no list at all
  bool cars;
};

class ParkingBrokenDataTest : public ParkingTest, public ::testing::WithParamInterface<BrokenData> {};

TEST_P(ParkingBrokenDataTest, IsLoggedOnceAndTheLevelStaysStill) {
  NewSave(1, 1);
  adjust = [](GameManagerParking& m) {
    if (GetParam().levels < 0) m.levelData = nullptr;
    if (!GetParam().cars) m.playerCars = std::make_shared<PlayerCars>();
  };
  levelCount = std::max(GetParam().levels, 0);
  LogCapture log;
  GameManagerParking* m = StartLevel();
  Seconds(0.5f);
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_FALSE(m->updateControl);
  EXPECT_EQ(m->currentCar, nullptr);
  EXPECT_EQ(engine::FindFirstObjectByType<engine::VehiclePhysics>(), nullptr);
  EXPECT_FALSE(gameOverPanel->activeSelf());
  EXPECT_FALSE(completedPanel->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Limits, ParkingBrokenDataTest,
                         ::testing::Values(BrokenData{"NoList", -1, true}, BrokenData{"EmptyList", 0, true},
                                           BrokenData{"TooShortToRepeat", 4, true}, BrokenData{"NoCar", 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- finish -----------------------------------------------------------------------------------

TEST_F(ParkingTest, RollingThroughTheBayDoesNotFinishAtAnySpeedFromPointZeroOne) {
  NewSave(1, 1);
  StartLevel();
  DriveTo(20.0f);  // straight through, checking every frame
  PlaceCarAt(kBayCentre);
  car()->setVelocity({0, 0, GameManagerParking::kParkedSpeed});
  Frames(2);
  ASSERT_TRUE(manager()->isFrontColliding && manager()->isBackColliding);
  ASSERT_GE(glm::length(car()->velocity()), GameManagerParking::kParkedSpeed);
  Seconds(1.0f);
  EXPECT_FALSE(manager()->isGameEnded);
  EXPECT_FALSE(completedPanel->activeSelf());
}

struct HalfInCase {
  const char* name;
  float z;
  bool front, back;
};

class ParkingHalfInTest : public ParkingTest, public ::testing::WithParamInterface<HalfInCase> {};

TEST_P(ParkingHalfInTest, StoppingWithOnlyOneEndInTheBayDoesNotFinish) {
  NewSave(1, 1);
  StartLevel();
  PlaceCarAt(GetParam().z);
  Seconds(1.0f);
  EXPECT_EQ(manager()->isFrontColliding, GetParam().front);
  EXPECT_EQ(manager()->isBackColliding, GetParam().back);
  EXPECT_FALSE(manager()->isGameEnded);
}

INSTANTIATE_TEST_SUITE_P(Stops, ParkingHalfInTest,
                         ::testing::Values(HalfInCase{"ShortOfTheBay", 8.5f, false, true},
                                           HalfInCase{"PastTheBay", 12.0f, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParkingTest, StoppingInsideBothTriggersFinishesOnThatVeryFrame) {
  NewSave(1, 1);
  StartLevel();
  input()->gas = 1.0f;
  DriveTo(kBayCentre);
  Frames(1);
  GameManagerParking* m = manager();
  EXPECT_TRUE(m->isGameEnded);
  EXPECT_FALSE(m->updateControl);
  EXPECT_TRUE(completedPanel->activeSelf());
  EXPECT_FALSE(gameOverPanel->activeSelf());
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_TRUE(background->gameObject()->activeSelf());
  EXPECT_EQ(input()->gas, 0.0f);
  EXPECT_EQ(rankText->text, "EN beginner");
}

// ---- crash ------------------------------------------------------------------------------------

struct CrashCase {
  const char* name;
  float sideways;  // the obstacle tagged "engel" is at +x, the one tagged "wall" at -x
  bool fails;
};

class ParkingCrashTest : public ParkingTest, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(ParkingCrashTest, OnlyAnObstacleEndsTheLevel) {
  SaveManager* save = NewSave(1, 1);
  StartLevel();
  input()->gas = 1.0f;
  car()->setVelocity({GetParam().sideways, 0, 0});
  Seconds(1.5f);
  ASSERT_LT(std::abs(car()->position().x), 3.0f) << "the car went through the box";
  GameManagerParking* m = manager();
  EXPECT_EQ(m->isCrashed, GetParam().fails);
  EXPECT_EQ(m->isGameEnded, GetParam().fails);
  EXPECT_EQ(gameOverPanel->activeSelf(), GetParam().fails);
  EXPECT_EQ(controls->activeSelf(), !GetParam().fails);
  EXPECT_EQ(input()->gas, GetParam().fails ? 0.0f : 1.0f);
  EXPECT_FALSE(completedPanel->activeSelf());
  // A failure pays nothing and unlocks nothing.
  EXPECT_EQ(save->playerMoney, 0);
  EXPECT_EQ(save->unlockedParking, 1);
  EXPECT_FALSE(SaveManager::Store().Exists(Const::GAME_DATA_FILE));
}

INSTANTIATE_TEST_SUITE_P(Tags, ParkingCrashTest,
                         ::testing::Values(CrashCase{"Obstacle", 3.0f, true}, CrashCase{"OtherTag", -3.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParkingTest, ACrashAfterTheFinishChangesNothing) {
  NewSave(1, 1);
  StartLevel();
  Park();
  car()->transform()->setPosition({1.0f, 0, 0});  // beside the obstacle, heading for it
  car()->setVelocity({3, 0, 0});
  Seconds(1.0f);
  ASSERT_TRUE(manager()->isCrashed) << "the car missed the obstacle";
  EXPECT_FALSE(gameOverPanel->activeSelf());
  EXPECT_TRUE(completedPanel->activeSelf());
}

// ---- reward -----------------------------------------------------------------------------------

struct UnlockCase {
  const char* name;
  int selected, unlocked, expected;
};

class ParkingUnlockTest : public ParkingTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(ParkingUnlockTest, OnlyTheHighestUnlockedLevelUnlocksTheNext) {
  SaveManager* save = NewSave(GetParam().selected, GetParam().unlocked);
  StartLevel();
  Park();
  EXPECT_EQ(save->unlockedParking, GetParam().expected);
  EXPECT_EQ(StoredProgress().unlockedParking, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, ParkingUnlockTest,
                         ::testing::Values(UnlockCase{"Highest", 3, 3, 4}, UnlockCase{"Replay", 2, 3, 3},
                                           UnlockCase{"PastTheListsEnd", 7, 7, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FinishBonusTest, IsAWholeNumberFrom100To299) {
  int lowest = 1000, highest = 0;
  for (int i = 0; i < 5000; ++i) {
    const int bonus = DrawFinishBonus();
    lowest = std::min(lowest, bonus);
    highest = std::max(highest, bonus);
  }
  EXPECT_EQ(lowest, 100);
  EXPECT_EQ(highest, 299);
}

TEST_F(ParkingTest, TheTextsCountUpInPlainDigitsAfterTheirDelaysAndTheTotalIsPaidAndSaved) {
  SaveManager* save = NewSave(2, 2);  // entry 1: 1100, which with group separators would read 1,100
  save->playerMoney = 50;
  StartLevel();
  Park();

  struct Sample {
    float time;
    std::string earning, bonus, total;
  };
  std::vector<Sample> samples;
  for (int frame = 1; frame <= 75; ++frame) {
    Frames(1);
    samples.push_back({frame * kFrame, earningText->text, bonusText->text, totalText->text});
  }
  const int bonus = std::stoi(bonusText->text);
  EXPECT_GE(bonus, 100);
  EXPECT_LE(bonus, 299);
  EXPECT_EQ(earningText->text, "1100");
  EXPECT_EQ(totalText->text, std::to_string(1100 + bonus));
  EXPECT_EQ(manager()->countVal, 1100 + bonus);
  EXPECT_EQ(save->playerMoney, 50 + 1100 + bonus);
  EXPECT_EQ(StoredProgress().playerMoney, 50 + 1100 + bonus);

  // Each text waits for its delay, then shows only growing plain numbers, and holds its amount
  // from 0.5 s after the delay on.
  const std::string Sample::*texts[] = {&Sample::earning, &Sample::bonus, &Sample::total};
  const float delays[] = {0.4f, 0.9f, 1.4f};
  for (int t = 0; t < 3; ++t) {
    int previous = -1;
    for (const Sample& s : samples) {
      const std::string& shown = s.*texts[t];
      if (s.time < delays[t] - kFrame) {
        EXPECT_EQ(shown, "-") << "text " << t << " at " << s.time;
        continue;
      }
      if (shown == "-") continue;
      ASSERT_TRUE(IsPlainNumber(shown)) << shown;
      EXPECT_GE(std::stoi(shown), previous);
      previous = std::stoi(shown);
      if (s.time > delays[t] + GameManagerParking::kCountSeconds + kFrame) {
        EXPECT_EQ(shown, samples.back().*texts[t]) << "text " << t << " at " << s.time;
      }
    }
  }
}

// ---- skill award ------------------------------------------------------------------------------

TEST_F(ParkingTest, FinishingTheLevelThatMeetsTheRankPromotesAtOnce) {
  ladder = TestLadder(3);  // rank 0 asks for 3 parking levels and 1 slalom level
  SaveManager* save = NewSave(2, 2);
  GameManagerParking* m = StartLevel();
  EXPECT_FALSE(m->CheckIfNewSkill());
  Park();
  EXPECT_EQ(save->unlockedParking, 3);
  EXPECT_EQ(save->skillLevel, 1);
  EXPECT_EQ(popCopies, 1);
  EXPECT_EQ(rankText->text, "EN amateur");
  const auto analytics = engine::files::ReadText(scratch / engine::Analytics::kFileName).value_or("");
  EXPECT_NE(analytics.find(R"({"event":"skill level","params":{"i":1})"), std::string::npos) << analytics;
  Seconds(2.5f);  // the pop-up pays rank 0's reward on its first frame
  const int levelTotal = std::stoi(totalText->text);
  EXPECT_EQ(save->playerMoney, levelTotal + 500);
  EXPECT_EQ(StoredProgress().skillLevel, 1);
  EXPECT_EQ(StoredProgress().playerMoney, levelTotal + 500);
}

TEST_F(ParkingTest, ReplayingALowerLevelLeavesTheRankAlone) {
  ladder = TestLadder(3);
  SaveManager* save = NewSave(1, 2);
  StartLevel();
  Park();
  EXPECT_EQ(save->unlockedParking, 2);
  EXPECT_EQ(save->skillLevel, 0);
  EXPECT_EQ(popCopies, 0);
  EXPECT_FALSE(engine::files::Exists(scratch / engine::Analytics::kFileName));
}

}  // namespace
}  // namespace game
