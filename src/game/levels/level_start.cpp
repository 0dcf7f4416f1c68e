#include "game/levels/level_start.h"

#include "engine/core/log.h"
#include "game/data/save_manager.h"
#include "game/levels/car_crash.h"

namespace game {

std::int32_t SelectedLevelNumber(std::int32_t withoutSave, std::string_view warnAs) {
  if (const SaveManager* save = SaveManager::instance) return save->selectedLevel;
  if (!warnAs.empty()) engine::Log::Warning("{}: there is no save manager; level {} is played", warnAs, withoutSave);
  return withoutSave;
}

PlacedLayout PlaceLayout(const engine::Prefab& layoutTemplate, const StartPose& fallback) {
  PlacedLayout placed;
  placed.layout =
      engine::Instantiate(layoutTemplate, engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  placed.pose = FindStartPose(placed.layout, fallback);
  return placed;
}

PlacedCar PlacePlayerCar(const engine::Prefab& carTemplate, const StartPose& pose) {
  PlacedCar placed;
  engine::GameObject* car = engine::Instantiate(carTemplate, pose.position, pose.rotation);
  if (!car) return placed;
  placed.root = car;
  placed.vehicle = car->GetComponentInChildren<engine::VehiclePhysics>(true);
  placed.body = car->GetComponentInChildren<engine::Rigidbody>(true);
  return placed;
}

CarCrash* AttachCarCrash(const PlacedCar& car) {
  engine::GameObject* holder = car.body ? car.body->gameObject() : car.root.get();
  return holder ? holder->AddComponent<CarCrash>() : nullptr;
}

}  // namespace game
