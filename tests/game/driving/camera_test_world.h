#pragma once

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/scene/camera.h"
#include "engine/vehicle/vehicle_physics.h"
#include "game/driving/camera_controller.h"
#include "game/driving/driving_test_world.h"
#include "game/driving/mobile_drag.h"

namespace game {

inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The level camera around a car at the origin facing +z: a weightless body that keeps whatever
// velocity a test gives it, a shell collider and a spoiler collider sticking up behind it (both
// its own, so they must never block its camera), and the view points look-at (0, 1, 0), driver
// (-0.35, 1.1, 0.2) and bonnet (0, 1, 1.6) with a view distance of 6. The camera rig holds the
// CameraController with the Camera on a child; the drag area is a full-screen transparent image
// with the MobileDrag, behind nothing.
class CameraTest : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    engine::GameObject* carObject = car->gameObject();
    body = carObject->AddComponent<engine::Rigidbody>();
    body->setUseGravity(false);
    body->setMass(1000.0f);
    vehicle = carObject->AddComponent<engine::VehiclePhysics>();
    vehicle->aeroDrag = 0.0f;
    vehicle->aeroDownforce = 0.0f;
    AddBox(carObject, "Shell", {0, 0.7f, 0}, {1.8f, 1.4f, 4.2f});
    AddBox(carObject, "Spoiler", {0, 1.3f, -2.3f}, {1.6f, 0.3f, 0.6f});
    vehicle->view.lookAt = Point("LookAt", {0, 1, 0});
    vehicle->view.driverView = Point("DriverView", {-0.35f, 1.1f, 0.2f});
    vehicle->view.frontView = Point("FrontView", {0, 1, 1.6f});
    vehicle->view.viewDistance = 6.0f;

    rig = engine::GameObject::Create("CameraRig")->AddComponent<CameraController>();
    lens = engine::GameObject::Create("Camera", rig->transform())->AddComponent<engine::Camera>();
    engine::ui::Image* area = NewImage("DragArea", {0, 0}, {1920, 1080});
    area->color = engine::Color::Clear();
    drag = area->gameObject()->AddComponent<MobileDrag>();
    drag->camController = rig;
    rig->m_drag = drag;
  }

  static engine::GameObject* AddBox(engine::GameObject* parent, const char* name, engine::Vector3 at,
                                    engine::Vector3 size, bool trigger = false) {
    engine::GameObject* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
    go->transform()->setLocalPosition(at);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->setSize(size);
    box->setIsTrigger(trigger);
    return go;
  }

  engine::Transform* Point(const char* name, engine::Vector3 local) {
    engine::Transform* t = engine::GameObject::Create(name, car->transform())->transform();
    t->setLocalPosition(local);
    return t;
  }

  engine::Transform* Car() const { return car->transform(); }
  engine::Transform* Rig() const { return rig->transform(); }

  engine::Rigidbody* body = nullptr;
  engine::VehiclePhysics* vehicle = nullptr;
  CameraController* rig = nullptr;
  engine::Camera* lens = nullptr;
  MobileDrag* drag = nullptr;
};

}  // namespace game
