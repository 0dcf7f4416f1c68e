#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "content/car/drivable_car.h"
#include "engine/audio/audio_service.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/vehicle/vehicle_physics.h"
#include "game/driving/car_input.h"

namespace content::car {

// A flat static ground (a 4 km box, its top at y = 0) and the drivable car placed on it; every
// frame is one physics step. The car is driven through its CarInput, as the controls drive it.
class DrivableCarWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AudioService::Open(engine::AudioOutput::Null);
    engine::PhysicsSystem::Install();
    engine::World::Get().Reset();
    engine::GameObject* ground = engine::GameObject::Create("ground");
    ground->transform()->setPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->setSize({4000, 1, 4000});
  }
  void TearDown() override {
    engine::World::Get().Reset();
    engine::AudioService::Close();
  }

 public:
  // Places the drivable car with its origin at `position`, heading `yaw` degrees from +z.
  void PlaceCar(const engine::Vector3& position = {}, float yaw = 0.0f) {
    car = engine::Instantiate(DrivableCarPrefab(), position, engine::AngleAxis(yaw, {0, 1, 0}));
    body = car->GetComponent<engine::Rigidbody>();
    vehicle = car->GetComponent<engine::VehiclePhysics>();
    input = car->GetComponent<game::CarInput>();
  }

  static void Steps(int count) {
    for (int i = 0; i < count; ++i) engine::World::Get().Step(engine::Time::fixedDeltaTime);
  }
  static int StepsIn(float seconds) { return static_cast<int>(seconds / engine::Time::fixedDeltaTime + 0.5f); }
  static void Seconds(float seconds) { Steps(StepsIn(seconds)); }

  // All pedals up, wheel straight.
  void Release() {
    input->gas = input->gasBack = input->brake = input->handbrake = 0.0f;
    input->steer = 0.0f;
  }
  // The physics pose (the drawn transform may be an interpolated one).
  engine::Vector3 Position() const { return body->position(); }
  float Speed() const { return glm::length(body->velocity()); }
  float Yaw() const {
    engine::Vector3 f = body->rotation() * engine::Vector3(0, 0, 1);
    return std::atan2(f.x, f.z) * engine::mathf::Rad2Deg;
  }
  // Holds the forward gas until the car reaches `speed` m/s (at most `limit` seconds); returns
  // the seconds it took.
  float GasUpTo(float speed, float limit = 30.0f) {
    input->gas = 1.0f;
    int steps = 0;
    while (vehicle->forwardSpeed() < speed && steps < StepsIn(limit)) {
      Steps(1);
      ++steps;
    }
    input->gas = 0.0f;
    return static_cast<float>(steps) * engine::Time::fixedDeltaTime;
  }

  engine::GameObject* car = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::VehiclePhysics* vehicle = nullptr;
  game::CarInput* input = nullptr;
};

}  // namespace content::car
