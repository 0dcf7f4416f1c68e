#pragma once

#include "engine/camera_rig/orbital_follow.h"
#include "engine/camera_rig/virtual_camera.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

// A level camera on the free-look rig (engine/camera_rig): three fixed virtual cameras on the
// level spawner's anchor points (LevelSpawner), cycled by a button (back -> high -> car -> back),
// and an orbit value for the back camera. At start the back and the high camera follow and look at the
// spawner's back anchor, the car camera its car anchor. The free-look camera is left alone.
// A scene singleton.
class VirtualCameraControl : public engine::Component {
 public:
  static inline engine::Ref<VirtualCameraControl> instance;

  engine::Ref<engine::VirtualCamera> camBack, camUp, camCar, camFree;
  engine::Ref<engine::OrbitalFollow> cot;  // camBack's orbital follow

  // The back camera's horizontal orbit value.
  void SetOrbit(float x);
  // Shows the next of back, high and car, and only it.
  void ChangeCamera();

  void Awake() override;
  void Start() override;

 private:
  void ShowOnly(engine::VirtualCamera* shown);
};

}  // namespace game
