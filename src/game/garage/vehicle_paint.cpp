#include "game/garage/vehicle_paint.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "game/data/save_manager.h"

namespace game {
namespace {

const CarDataSlots* OwnedCar() {
  SaveManager* save = SaveManager::instance;
  if (!save || !save->carData) return nullptr;
  const auto& cars = save->carData->carDatas;
  const int owned = save->OwnedCarIndex();
  return owned >= 0 && static_cast<std::size_t>(owned) < cars.size() ? &cars[static_cast<std::size_t>(owned)] : nullptr;
}

int Within(const char* kind, int index, std::size_t count) {
  if (index >= 0 && static_cast<std::size_t>(index) < count) return index;
  engine::Log::Warning("car look: the car record's {} index {} is not in the catalogue ({} entries); {} 0 is shown",
                       kind, index, count, kind);
  return 0;
}

}  // namespace

void VehiclePaint::Start() {
  const CarDataSlots* car = OwnedCar();
  paintIndex = Within("car colour", car ? car->cc : 0, carPaintData.colors.size());
  SetCarPaint();
}

void VehiclePaint::SetCarPaint() {
  if (carMaterial && static_cast<std::size_t>(paintIndex) < carPaintData.colors.size()) {
    carMaterial->setColor(carPaintData.colors[static_cast<std::size_t>(paintIndex)]);
  }
}

void VehicleRim::Start() {
  const CarDataSlots* car = OwnedCar();
  wheelIndex_ = Within("rim", car ? car->rm : 0, rimData.rims.size());
  if (rimData.rims.empty()) return;
  engine::Transform* top = transform();
  while (top->parent()) top = top->parent();
  wheelRot_ = engine::QuaternionToEuler(top->rotation());
  engine::Vector3 euler = wheelRot_;
  if (wheelRotation == WheelRotation::Left) euler.y += 180.0f;
  engine::GameObject* rim = engine::Instantiate(rimData.rims[static_cast<std::size_t>(wheelIndex_)],
                                                transform()->position(), engine::EulerToQuaternion(euler), transform());
  if (rim) rim->transform()->setLocalScale(transform()->localScale());
}

}  // namespace game
