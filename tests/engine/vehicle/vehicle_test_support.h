#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/vehicle/vehicle_physics.h"

namespace vehicle_test {

using namespace engine;

// A 1200 kg saloon on a flat floor: a box body, wheel mounts FL, FR, RL, RR at x +-0.70 and
// z 1.30 / -1.20 each carrying a wheel collider and a visual "wheel" child, rear-wheel drive,
// front steering, handbrake on the rear. Every frame is one physics step.
class VehicleTest : public ::testing::Test {
 protected:
  static constexpr std::array<const char*, 4> kMounts{"FL", "FR", "RL", "RR"};

  void SetUp() override {
    PhysicsSystem::Install();
    World::Get().Reset();
    GameObject* ground = GameObject::Create("ground");
    ground->transform()->setPosition({0, -0.5f, 0});  // wide enough for any run here
    ground->AddComponent<BoxCollider>()->setSize({3000, 1, 3000});

    car = GameObject::Create("car");
    car->transform()->setPosition({0, 0.1f, 0});
    GameObject* shell = GameObject::Create("body", car->transform());
    shell->transform()->setLocalPosition({0, 0.8f, 0.05f});
    shell->AddComponent<BoxCollider>()->setSize({1.7f, 0.7f, 4.1f});
    body = car->AddComponent<Rigidbody>();
    body->setMass(1200.0f);
    body->setAngularDrag(0.05f);
    vehicle = car->AddComponent<VehiclePhysics>();
    for (std::size_t i = 0; i < kMounts.size(); ++i) {
      GameObject* mount = GameObject::Create(kMounts[i], car->transform());
      mount->transform()->setLocalPosition({i % 2 == 0 ? -0.70f : 0.70f, 0.45f, i < 2 ? 1.30f : -1.20f});
      auto* wheel = mount->AddComponent<WheelCollider>();
      wheel->radius = 0.32f;
      wheel->mass = 20.0f;
      wheel->suspensionDistance = 0.25f;
      wheel->suspensionSpring = {35000.0f, 4500.0f, 0.5f};
      GameObject* visual = GameObject::Create("wheel", mount->transform());
      vehicle->wheels[i] = {Ref<WheelCollider>(wheel), Ref<Transform>(visual->transform()), i >= 2, i < 2, i >= 2};
    }
  }
  void TearDown() override { World::Get().Reset(); }

  static void Steps(int count) {
    for (int i = 0; i < count; ++i) World::Get().Step(Time::fixedDeltaTime);
  }
  static void Seconds(float seconds) { Steps(static_cast<int>(seconds / Time::fixedDeltaTime + 0.5f)); }
  // Lets the car land and come to rest.
  void Settle() { Seconds(2.0f); }
  // Accelerates at full throttle until the forward speed reaches `speed` (10 s at most).
  void DriveUpTo(float speed) {
    vehicle->throttle = 1.0f;
    for (int i = 0; i < 500 && vehicle->forwardSpeed() < speed; ++i) Steps(1);
    vehicle->throttle = 0.0f;
  }
  Vector3 Position() const { return car->transform()->position(); }
  float Yaw() const {
    Vector3 f = car->transform()->forward();
    return std::atan2(f.x, f.z) * 57.2957795f;
  }

  GameObject* car = nullptr;
  Rigidbody* body = nullptr;
  VehiclePhysics* vehicle = nullptr;
};

}  // namespace vehicle_test
