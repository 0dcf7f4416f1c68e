#include "game/levels/instantiate_manager.h"

#include <cstddef>
#include <string_view>

#include "engine/core/log.h"
#include "game/data/save_manager.h"
#include "game/data/singleton.h"
#include "game/levels/finish_position.h"
#include "game/levels/level_start.h"
#include "game/levels/start_pose.h"

namespace game {
namespace {

constexpr std::string_view kMode = "timed parking";

}  // namespace

void InstantiateManager::Awake() {
  // A second spawner removes itself at the end of the frame but still places its level.
  ClaimInstance(instance, this);
  ClaimSpawner();
  CreateLevel();
  CreatePlayerCar();
}

void InstantiateManager::CreateLevel() {
  // The number itself indexes the list (no minus one); none chosen plays level 1.
  levelIndex = SelectedLevelNumber(1, kMode);
  if (levelIndex < 1) {
    levelIndex = 1;
    if (SaveManager* save = SaveManager::instance) save->selectedLevel = levelIndex;
  }
  carIndex = SaveManager::instance ? SaveManager::instance->ownedCarIndex : 0;
  const std::size_t count = levelData ? levelData->levels.size() : 0;
  if (count == 0) {
    engine::Log::Error("timed parking: there is no level list; nothing is placed");
    return;
  }
  entryIndex = static_cast<std::int32_t>(static_cast<std::size_t>(levelIndex) % count);
  const LevelsTimed& entry = levelData->levels[static_cast<std::size_t>(entryIndex)];
  const PlacedLayout placed = PlaceLayout(entry.levelPrefab, TimedParkingFallbackPose());
  layout = placed.layout;
  carPos = placed.pose.position;
  carRot = placed.pose.rotation;
  levelBonus = entry.levelBonus;
  levelReward = entry.levelReward;
  levelTime = entry.levelTime;
  finishTransforms.clear();
  if (!layout) return;
  for (FinishPosition* marker : layout->GetComponentsInChildren<FinishPosition>()) {
    finishTransforms.emplace_back(marker->transform());
  }
  // The first bay is where the scene stands the marker.
  if (!finishTransforms.empty() && finish) GoNextFinish(0);
}

void InstantiateManager::CreatePlayerCar() {
  if (!layout) return;  // CreateLevel has said why
  const std::size_t cars = playerCars ? playerCars->cars.size() : 0;
  if (carIndex < 0 || static_cast<std::size_t>(carIndex) >= cars) {
    engine::Log::Error("timed parking: car {} is not among the {} player cars; no car is placed", carIndex, cars);
    return;
  }
  const PlacedCar car = PlacePlayerCar(playerCars->cars[static_cast<std::size_t>(carIndex)], StartPose{carPos, carRot});
  currentCar = car.vehicle;
  if (!currentCar) {
    engine::Log::Error("timed parking: car {} gave no vehicle", carIndex);
    return;
  }
  viewConfig = currentCar->view;
  AttachCarCrash(car);
}

std::int32_t InstantiateManager::GetFinishCount() const { return static_cast<std::int32_t>(finishTransforms.size()); }

void InstantiateManager::GoNextFinish(int i) {
  engine::Transform* target =
      i >= 0 && i < GetFinishCount() ? finishTransforms[static_cast<std::size_t>(i)].get() : nullptr;
  if (!target || !finish) {
    engine::Log::Error("timed parking: there is no finish pose {} (of {}) or no finish marker", i, GetFinishCount());
    return;
  }
  finish->transform()->setPosition(target->position());
  finish->transform()->setRotation(target->rotation());
}

}  // namespace game
