#include "game/levels/instantiate_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/data/save_fixture.h"
#include "game/levels/car_crash.h"
#include "game/levels/level_test_world.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

class InstantiateManagerTest : public LevelTestWorld {
 protected:
  // A spawner made as the scene builder makes it: fields first, then it wakes.
  // Timed entries 0 .. count - 1 on the test layouts, entry k paying 1000 + 100 k with a reward
  // of 50 + k and 30 + k seconds.
  std::shared_ptr<LevelDataTimed> TimedList(int count) {
    auto data = std::make_shared<LevelDataTimed>();
    for (int k = 0; k < count; ++k) {
      data->levels.push_back({"level " + std::to_string(k), 1000 + 100 * k, 50 + k, 30.0f + k, Layout(k)});
    }
    return data;
  }

  InstantiateManager* NewSpawner(std::shared_ptr<const LevelDataTimed> levels) {
    GameObject* copy = engine::Instantiate([&](engine::Transform* parent) {
      GameObject* object = GameObject::Create("InstantiateManager", parent);
      auto* spawner = object->AddComponent<InstantiateManager>();
      spawner->levelData = std::move(levels);
      spawner->playerCars = Cars();
      spawner->finish = finish;
      return object;
    });
    return copy->GetComponent<InstantiateManager>();
  }

  void SetUp() override {
    LevelTestWorld::SetUp();
    finish = GameObject::Create("finish");
  }

  GameObject* finish = nullptr;
};

TEST_F(InstantiateManagerTest, PlacesEntrySelectedLevelAndTheOwnedCarAtItsStart) {
  NewSave(1, 1);
  InstantiateManager* spawner = NewSpawner(TimedList(5));
  EXPECT_EQ(InstantiateManager::instance.get(), spawner);
  ASSERT_NE(spawner->layout, nullptr);
  EXPECT_EQ(spawner->layout->name, "layout 1");  // not entry 0: no minus one here
  EXPECT_EQ(spawner->levelIndex, 1);
  EXPECT_EQ(spawner->levelBonus, 1100);
  EXPECT_EQ(spawner->levelReward, 51);
  EXPECT_EQ(spawner->levelTime, 31.0f);
  EXPECT_EQ(spawner->carIndex, 0);
  ASSERT_NE(spawner->currentCar, nullptr);
  EXPECT_EQ(spawner->currentCar->transform()->position(), Vector3(0, 0, 0));  // the layout's CarPosition
  EXPECT_FLOAT_EQ(spawner->viewConfig.viewDistance, 7.5f);
  ASSERT_NE(spawner->viewConfig.lookAt, nullptr);
  EXPECT_EQ(spawner->viewConfig.lookAt.get(), spawner->currentCar->view.lookAt.get());
}

TEST_F(InstantiateManagerTest, WalksTheLayoutsFinishMarkersInHierarchyOrder) {
  NewSave(0, 1);
  InstantiateManager* spawner = NewSpawner(TimedList(5));
  ASSERT_EQ(spawner->GetFinishCount(), 2);
  EXPECT_EQ(spawner->finishTransforms[0]->gameObject()->name, "finish a");
  EXPECT_EQ(spawner->finishTransforms[1]->gameObject()->name, "finish b");
  spawner->finishTransforms[1]->setEulerAngles(Vector3(0, 90, 0));

  spawner->GoNextFinish(1);
  EXPECT_EQ(finish->transform()->position(), Vector3(0, 0, 30));
  EXPECT_NEAR(finish->transform()->eulerAngles().y, 90.0f, 1e-3f);
  LogCapture log;
  spawner->GoNextFinish(2);
  spawner->GoNextFinish(-1);
  EXPECT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(finish->transform()->position(), Vector3(0, 0, 30));
}

TEST_F(InstantiateManagerTest, ALayoutWithoutStartMarkerUsesTheSpawnersFallbackPose) {
  NewSave(0, 1);
  auto levels = std::make_shared<LevelDataTimed>();
  levels->levels.push_back(
      {"bare", 10, 5, 20.0f, [](engine::Transform* parent) { return GameObject::Create("bare", parent); }});
  InstantiateManager* spawner = NewSpawner(levels);
  ASSERT_NE(spawner->currentCar, nullptr);
  const engine::Transform* car = spawner->currentCar->transform();
  EXPECT_NEAR(glm::distance(car->position(), Vector3(-93, 0, 99)), 0.0f, 1e-4f);
  EXPECT_NEAR(car->eulerAngles().y, 180.0f, 1e-3f);
  EXPECT_EQ(spawner->GetFinishCount(), 0);
}

// The level number chosen, the list entry placed and the number then selected.
struct NumberCase {
  int selected, entry, selectedAfter;
};

class InstantiateManagerNumberTest : public InstantiateManagerTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(InstantiateManagerNumberTest, NoNumberPlaysLevelOneAndNumbersPastTheListStartItAgain) {
  const NumberCase c = GetParam();
  SaveManager* save = NewSave(c.selected, 1);
  InstantiateManager* spawner = NewSpawner(TimedList(5));
  ASSERT_NE(spawner->layout, nullptr);
  EXPECT_EQ(spawner->layout->name, "layout " + std::to_string(c.entry));
  EXPECT_EQ(spawner->entryIndex, c.entry);
  EXPECT_EQ(spawner->levelIndex, c.selectedAfter);
  EXPECT_EQ(save->selectedLevel, c.selectedAfter);
  EXPECT_NE(spawner->currentCar, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Levels, InstantiateManagerNumberTest,
                         ::testing::Values(NumberCase{0, 1, 1}, NumberCase{-3, 1, 1}, NumberCase{4, 4, 4},
                                           NumberCase{5, 0, 5}, NumberCase{12, 2, 12}));

TEST_F(InstantiateManagerTest, WithoutAListNothingIsPlaced) {
  NewSave(1, 1);
  LogCapture log;
  InstantiateManager* spawner = NewSpawner(nullptr);
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(spawner->layout, nullptr);
  EXPECT_EQ(spawner->currentCar, nullptr);
  Frames(2);
}

TEST_F(InstantiateManagerTest, TheMarkerStandsOnTheFirstBayAndTheCarCarriesACrashDetector) {
  NewSave(1, 1);
  InstantiateManager* spawner = NewSpawner(TimedList(5));
  EXPECT_EQ(finish->transform()->position(), Vector3(0, 0, 20));
  ASSERT_NE(spawner->currentCar, nullptr);
  EXPECT_NE(spawner->currentCar->gameObject()->GetComponentInChildren<CarCrash>(), nullptr);
}

TEST_F(InstantiateManagerTest, ASecondSpawnerStillPlacesItsLevelButRemovesItself) {
  NewSave(0, 1);
  InstantiateManager* first = NewSpawner(TimedList(5));
  InstantiateManager* second = NewSpawner(TimedList(5));
  EXPECT_NE(second->currentCar, nullptr);
  Frames(1);
  EXPECT_EQ(InstantiateManager::instance.get(), first);
  EXPECT_EQ(engine::FindFirstObjectByType<InstantiateManager>(), first);
}

}  // namespace
}  // namespace game
