#include <gtest/gtest.h>

#include "engine/camera_rig/camera_brain.h"
#include "engine/camera_rig/orbital_follow.h"
#include "engine/camera_rig/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/render/scene/camera.h"
#include "game/driving/camera_test_world.h"
#include "game/driving/virtual_camera_control.h"
#include "game/levels/instantiate_manager.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// A spawner whose car carries a back anchor at (0, 1, -1) and a car anchor at (0, 1.2, 0.3); the
// three fixed virtual cameras (only the back one shown, with an orbital follow), and the real
// camera with its brain.
class VirtualCameraControlTest : public CameraTest {
 protected:
  void SetUp() override {
    CameraTest::SetUp();
    spawner = GameObject::Create("Spawner")->AddComponent<InstantiateManager>();
    spawner->currentCar = vehicle;
    spawner->camBack = Point("CamBackAnchor", {0, 1, -1})->gameObject();
    spawner->camUp = Point("CamUpAnchor", {0, 9, -9})->gameObject();
    spawner->camCar = Point("CamCarAnchor", {0, 1.2f, 0.3f})->gameObject();

    control = GameObject::Create("VirtualCameras")->AddComponent<VirtualCameraControl>();
    control->camBack = NewVirtual("CamBack", {0, 2, -6});
    control->camUp = NewVirtual("CamUp", {0, 8, -3});
    control->camCar = NewVirtual("CamCar", {0, 0, -0.1f});
    orbit = control->camBack->gameObject()->AddComponent<engine::OrbitalFollow>();
    control->camUp->gameObject()->SetActive(false);
    control->camCar->gameObject()->SetActive(false);
    GameObject* lensObject = GameObject::Create("RigCamera");
    lensObject->AddComponent<engine::Camera>();
    brain = lensObject->AddComponent<engine::CameraBrain>();
    Frames();
  }

  engine::VirtualCamera* NewVirtual(const char* name, Vector3 offset) {
    auto* v = GameObject::Create(name, control->transform())->AddComponent<engine::VirtualCamera>();
    v->followOffset = offset;
    return v;
  }

  InstantiateManager* spawner = nullptr;
  VirtualCameraControl* control = nullptr;
  engine::OrbitalFollow* orbit = nullptr;
  engine::CameraBrain* brain = nullptr;
};

TEST_F(VirtualCameraControlTest, StartAimsTheCamerasAtTheSpawnersAnchors) {
  EXPECT_EQ(VirtualCameraControl::instance.get(), control);
  engine::Transform* back = spawner->camBack->transform();
  EXPECT_EQ(control->camBack->follow.get(), back);
  EXPECT_EQ(control->camBack->lookAt.get(), back);
  // The high camera frames the back anchor too, not the spawner's high one.
  EXPECT_EQ(control->camUp->follow.get(), back);
  EXPECT_EQ(control->camUp->lookAt.get(), back);
  EXPECT_EQ(control->camCar->follow.get(), spawner->camCar->transform());
  EXPECT_EQ(control->camCar->lookAt.get(), spawner->camCar->transform());
  EXPECT_EQ(control->cot.get(), orbit);
}

TEST_F(VirtualCameraControlTest, ChangeCameraCyclesBackHighCarBack) {
  EXPECT_EQ(brain->liveCamera(), control->camBack.get());
  for (engine::VirtualCamera* next : {control->camUp.get(), control->camCar.get(), control->camBack.get()}) {
    control->ChangeCamera();
    Frames();
    for (engine::VirtualCamera* v : {control->camBack.get(), control->camUp.get(), control->camCar.get()}) {
      EXPECT_EQ(v->gameObject()->activeSelf(), v == next) << next->gameObject()->name << " " << v->gameObject()->name;
    }
    EXPECT_EQ(brain->liveCamera(), next);
  }
}

TEST_F(VirtualCameraControlTest, OrbitValueTurnsTheBackCameraAroundItsAnchor) {
  const Vector3 anchor = spawner->camBack->transform()->position();
  const engine::Transform* lens = brain->transform();
  ExpectNear(lens->position(), anchor + Vector3(0, 2, -6));
  control->SetOrbit(90.0f);
  EXPECT_EQ(orbit->horizontalAxis, 90.0f);
  Frames();
  ExpectNear(lens->position(), anchor + Vector3(-6, 2, 0));
}

}  // namespace
}  // namespace game
