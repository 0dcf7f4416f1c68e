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
  // The number itself indexes the list (no minus one, no repeat rule).
  levelIndex = SelectedLevelNumber(0, kMode);
  carIndex = SaveManager::instance ? SaveManager::instance->ownedCarIndex : 0;
  const std::size_t count = levelData ? levelData->levels.size() : 0;
  if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= count) {
    engine::Log::Error("timed parking: level {} is not in the parking list of {} entries; nothing is placed",
                       levelIndex, count);
    return;
  }
  const Levels& entry = levelData->levels[static_cast<std::size_t>(levelIndex)];
  const PlacedLayout placed = PlaceLayout(entry.levelPrefab, TimedParkingFallbackPose());
  layout = placed.layout;
  carPos = placed.pose.position;
  carRot = placed.pose.rotation;
  levelBonus = entry.levelBonus;
  finishTransforms.clear();
  if (layout) {
    for (FinishPosition* marker : layout->GetComponentsInChildren<FinishPosition>()) {
      finishTransforms.emplace_back(marker->transform());
    }
  }
}

void InstantiateManager::CreatePlayerCar() {
  if (!layout) return;  // CreateLevel has said why
  const std::size_t cars = playerCars ? playerCars->cars.size() : 0;
  if (carIndex < 0 || static_cast<std::size_t>(carIndex) >= cars) {
    engine::Log::Error("timed parking: car {} is not among the {} player cars; no car is placed", carIndex, cars);
    return;
  }
  currentCar = PlacePlayerCar(playerCars->cars[static_cast<std::size_t>(carIndex)], StartPose{carPos, carRot}).vehicle;
  if (!currentCar) {
    engine::Log::Error("timed parking: car {} gave no vehicle", carIndex);
    return;
  }
  viewConfig = currentCar->view;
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
