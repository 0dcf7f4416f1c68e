#include "game/garage/modified_car.h"

#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/physics/wheel_collider.h"
#include "engine/vehicle/vehicle_physics.h"
#include "game/data/save_manager.h"
#include "game/garage/car_look_keys.h"

namespace game {
namespace {

// `index` when it names an entry of a list `count` long; else 0, with one warning.
int Checked(const char* kind, int index, std::size_t count) {
  if (index >= 0 && static_cast<std::size_t>(index) < count) return index;
  engine::Log::Warning("car look: the car record's {} index {} is not in the catalogue ({} entries); {} 0 is shown",
                       kind, index, count, kind);
  return 0;
}

engine::GameObject* Fit(const std::vector<engine::Prefab>& list, int index, engine::Transform* mount) {
  if (!mount || index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return engine::Instantiate(list[static_cast<std::size_t>(index)], mount);
}

}  // namespace

engine::VehiclePhysics* ModifiedCar::Vehicle() const { return gameObject()->GetComponent<engine::VehiclePhysics>(); }

void ModifiedCar::ReadRecord() {
  CarDataSlots car;
  if (SaveManager* save = SaveManager::instance; save && save->carData && !save->carData->carDatas.empty()) {
    car = save->carData->carDatas[0];
  }
  rimIndex_ = Checked("rim", car.rm, rimData.rims.size());
  spoilerIndex_ = Checked("spoiler", car.sp, spoilerData.spoilers.size());
  carColorIndex_ = Checked("car colour", car.cc, carColorData.colors.size());
  stickerIndex_ = Checked("sticker", car.st, stickerData.stickers.size() + 1);
  hoodIndex_ = Checked("hood", car.hd, hoodData.hoods.size());
  exhaustIndex_ = Checked("exhaust", car.ex, exhaustData.exhausts.size());
  windowIndex_ = Checked("window colour", car.wc, windowColorData.colors.size());
  grillIndex_ = Checked("grill", car.gr, grillData.grills.size());
}

void ModifiedCar::ReadSettings() {
  camber_ = car_look_keys::ReadCamber(car_look_keys::Camber(0));
  suspensionFront_ = car_look_keys::ReadSuspension(car_look_keys::SuspensionFront(0));
  suspensionBack_ = car_look_keys::ReadSuspension(car_look_keys::SuspensionBack(0));
  isDown_ = suspensionFront_ < 0.2f && suspensionBack_ < 0.2f;
  isFrontUp_ = static_cast<double>(suspensionFront_ - suspensionBack_) > 0.09;
  // Extreme rake is limited, after the two flags were decided from the stored values.
  if (suspensionBack_ > 0.29f && suspensionFront_ < 0.18f) {
    suspensionFront_ = 0.24f;
  } else if (suspensionBack_ < 0.18f && suspensionFront_ > 0.29f) {
    suspensionBack_ = 0.2f;
  }
}

void ModifiedCar::Start() {
  ReadRecord();
  ReadSettings();
  CreateSpoiler();
  SetCarColor();
  CreateRims();
  SetSticker();
  CreateHood();
  CreateExhaust();
  SetWindowColor();
  CreateGrill();
  engine::Log::Info("car look: spoiler {}, paint {}, rims {}, sticker {}, hood {}, exhaust {}, tint {}, grill {}; ride "
                    "height {} front, {} rear; camber {}",
                    spoilerIndex_, carColorIndex_, rimIndex_, stickerIndex_, hoodIndex_, exhaustIndex_, windowIndex_,
                    grillIndex_, suspensionFront_, suspensionBack_, camber_);
}

void ModifiedCar::CreateSpoiler() { Fit(spoilerData.spoilers, spoilerIndex_, spoilerTransform); }

void ModifiedCar::SetCarColor() {
  if (carMaterial && static_cast<std::size_t>(carColorIndex_) < carColorData.colors.size()) {
    carMaterial->setColor(carColorData.colors[static_cast<std::size_t>(carColorIndex_)]);
  }
}

void ModifiedCar::CreateRims() {
  engine::VehiclePhysics* vehicle = Vehicle();
  if (!vehicle) return;
  auto& wheels = vehicle->wheels;
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    engine::WheelCollider* collider = wheels[i].collider;
    if (!collider) continue;
    collider->suspensionDistance = i < 2 ? suspensionFront_ : suspensionBack_;
    if (isDown_ || isFrontUp_) collider->suspensionSpring = {kLowSpring, kLowDamper, kLowTarget};
    if (isDown_ && i < 2) {
      engine::Vector3 p = collider->transform()->localPosition();
      p.x = i == 0 ? -kLowFrontTrackX : kLowFrontTrackX;
      collider->transform()->setLocalPosition(p);
    }
  }
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    engine::GameObject* rim = Fit(rimData.rims, rimIndex_, wheels[i].visual);
    if (!rim) continue;
    if (i % 2 == 0) rim->transform()->setLocalEulerAngles({0, 180, 0});
    rim->transform()->setLocalScale(engine::Vector3(0.9f));
  }
}

void ModifiedCar::LateUpdate() {
  if (camber_ == 0.0f) return;
  engine::VehiclePhysics* vehicle = Vehicle();
  if (!vehicle) return;
  for (std::size_t i = 0; i < vehicle->wheels.size(); ++i) {
    engine::VehicleWheel& wheel = vehicle->wheels[i];
    if (!wheel.collider || !wheel.visual) continue;
    // The vehicle has just placed the visual at the collider's pose: lean it about the car's
    // forward axis as seen from the collider.
    const engine::Quaternion base = wheel.collider->transform()->rotation();
    const float lean = i % 2 == 1 ? camber_ : -camber_;
    wheel.visual->setRotation(base * engine::AngleAxis(lean, {0, 0, 1}) * glm::inverse(base) *
                              wheel.visual->rotation());
  }
}

void ModifiedCar::SetSticker() {
  if (!sticker) return;
  if (stickerIndex_ == 0) {
    sticker->SetActive(false);
    return;
  }
  sticker->SetActive(true);
  auto* renderer = sticker->GetComponent<engine::MeshRenderer>();
  if (renderer && renderer->sharedMaterial()) {
    renderer->sharedMaterial()->setMainTexture(stickerData.stickers[static_cast<std::size_t>(stickerIndex_ - 1)]);
  }
}

void ModifiedCar::CreateHood() { Fit(hoodData.hoods, hoodIndex_, hoodTransform); }
void ModifiedCar::CreateExhaust() { Fit(exhaustData.exhausts, exhaustIndex_, exhaustTransform); }

void ModifiedCar::SetWindowColor() {
  if (windowMaterial && static_cast<std::size_t>(windowIndex_) < windowColorData.colors.size()) {
    windowMaterial->setColor(windowColorData.colors[static_cast<std::size_t>(windowIndex_)]);
  }
}

void ModifiedCar::CreateGrill() { Fit(grillData.grills, grillIndex_, grillTransform); }

}  // namespace game
