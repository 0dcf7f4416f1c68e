#include "game/levels/instantiate_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/data/save_fixture.h"
#include "game/levels/level_test_world.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

class InstantiateManagerTest : public LevelTestWorld {
 protected:
  // A spawner made as the scene builder makes it: fields first, then it wakes.
  InstantiateManager* NewSpawner(std::shared_ptr<const LevelData> levels) {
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
  InstantiateManager* spawner = NewSpawner(LevelList(5));
  EXPECT_EQ(InstantiateManager::instance.get(), spawner);
  ASSERT_NE(spawner->layout, nullptr);
  EXPECT_EQ(spawner->layout->name, "layout 1");  // not entry 0: no minus one here
  EXPECT_EQ(spawner->levelIndex, 1);
  EXPECT_EQ(spawner->levelBonus, 1100);
  EXPECT_EQ(spawner->carIndex, 0);
  ASSERT_NE(spawner->currentCar, nullptr);
  EXPECT_EQ(spawner->currentCar->transform()->position(), Vector3(0, 0, 0));  // the layout's CarPosition
  EXPECT_FLOAT_EQ(spawner->viewConfig.viewDistance, 7.5f);
  ASSERT_NE(spawner->viewConfig.lookAt, nullptr);
  EXPECT_EQ(spawner->viewConfig.lookAt.get(), spawner->currentCar->view.lookAt.get());
}

TEST_F(InstantiateManagerTest, WalksTheLayoutsFinishMarkersInHierarchyOrder) {
  NewSave(0, 1);
  InstantiateManager* spawner = NewSpawner(LevelList(5));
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
  auto levels = std::make_shared<LevelData>();
  levels->levels.push_back({"bare", 10, [](engine::Transform* parent) { return GameObject::Create("bare", parent); }});
  InstantiateManager* spawner = NewSpawner(levels);
  ASSERT_NE(spawner->currentCar, nullptr);
  const engine::Transform* car = spawner->currentCar->transform();
  EXPECT_NEAR(glm::distance(car->position(), Vector3(-93, 0, 99)), 0.0f, 1e-4f);
  EXPECT_NEAR(car->eulerAngles().y, 180.0f, 1e-3f);
  EXPECT_EQ(spawner->GetFinishCount(), 0);
}

class InstantiateManagerRangeTest : public InstantiateManagerTest, public ::testing::WithParamInterface<int> {};

TEST_P(InstantiateManagerRangeTest, ALevelNumberOutsideTheListPlacesNothing) {
  NewSave(GetParam(), 1);
  LogCapture log;
  InstantiateManager* spawner = NewSpawner(LevelList(5));
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(spawner->layout, nullptr);
  EXPECT_EQ(spawner->currentCar, nullptr);
  EXPECT_EQ(engine::FindFirstObjectByType<engine::VehiclePhysics>(), nullptr);
  Frames(2);
}

INSTANTIATE_TEST_SUITE_P(Levels, InstantiateManagerRangeTest, ::testing::Values(-1, 5));

TEST_F(InstantiateManagerTest, ASecondSpawnerStillPlacesItsLevelButRemovesItself) {
  NewSave(0, 1);
  InstantiateManager* first = NewSpawner(LevelList(5));
  InstantiateManager* second = NewSpawner(LevelList(5));
  EXPECT_NE(second->currentCar, nullptr);
  Frames(1);
  EXPECT_EQ(InstantiateManager::instance.get(), first);
  EXPECT_EQ(engine::FindFirstObjectByType<InstantiateManager>(), first);
}

}  // namespace
}  // namespace game
