#include "game/driving/virtual_camera_control.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/data/singleton.h"
#include "game/driving/level_spawner.h"

namespace game {

namespace {

bool Shown(const engine::VirtualCamera* camera) { return camera && camera->gameObject()->activeSelf(); }

void Aim(engine::VirtualCamera* camera, engine::GameObject* anchor) {
  if (!camera) return;
  engine::Transform* point = anchor ? anchor->transform() : nullptr;
  camera->follow = point;
  camera->lookAt = point;
}

}  // namespace

void VirtualCameraControl::Awake() { ClaimInstance(instance, this); }

void VirtualCameraControl::Start() {
  LevelSpawner* spawner = LevelSpawner::instance.get();
  if (!spawner || !spawner->currentCar) engine::Log::Info("nulllll");
  if (spawner) {
    // Both the back and the high camera frame the back anchor; the spawner's high anchor is unused.
    Aim(camBack, spawner->camBack);
    Aim(camUp, spawner->camBack);
    Aim(camCar, spawner->camCar);
  }
  if (camBack) cot = camBack->GetComponent<engine::OrbitalFollow>();
}

void VirtualCameraControl::SetOrbit(float x) {
  if (cot) cot->horizontalAxis = x;
}

void VirtualCameraControl::ChangeCamera() {
  if (Shown(camBack)) {
    ShowOnly(camUp);
  } else if (Shown(camUp)) {
    ShowOnly(camCar);
  } else {
    ShowOnly(camBack);
  }
}

void VirtualCameraControl::ShowOnly(engine::VirtualCamera* shown) {
  for (engine::VirtualCamera* camera : {camBack.get(), camUp.get(), camCar.get()}) {
    if (camera) camera->gameObject()->SetActive(camera == shown);
  }
}

}  // namespace game
