#include <benchmark/benchmark.h>

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/vehicle/vehicle_physics.h"

using namespace engine;

namespace {

// A floor and a 1200 kg car with the vehicle component on four wheels (rear drive, front
// steering), rested on the ground.
VehiclePhysics* BuildCar() {
  World::Get().Reset();
  PhysicsSystem::Install();
  GameObject* ground = GameObject::Create("ground");
  ground->transform()->setPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->setSize({3000, 1, 3000});
  GameObject* car = GameObject::Create("car");
  car->transform()->setPosition({0, 0.1f, 0});
  GameObject* shell = GameObject::Create("body", car->transform());
  shell->transform()->setLocalPosition({0, 0.8f, 0.05f});
  shell->AddComponent<BoxCollider>()->setSize({1.7f, 0.7f, 4.1f});
  car->AddComponent<Rigidbody>()->setMass(1200.0f);
  auto* vehicle = car->AddComponent<VehiclePhysics>();
  const std::array<const char*, 4> mounts{"FL", "FR", "RL", "RR"};
  for (std::size_t i = 0; i < mounts.size(); ++i) {
    GameObject* mount = GameObject::Create(mounts[i], car->transform());
    mount->transform()->setLocalPosition({i % 2 == 0 ? -0.70f : 0.70f, 0.45f, i < 2 ? 1.30f : -1.20f});
    auto* wheel = mount->AddComponent<WheelCollider>();
    wheel->radius = 0.32f;
    wheel->suspensionDistance = 0.25f;
    GameObject* visual = GameObject::Create("wheel", mount->transform());
    vehicle->wheels[i] = {Ref<WheelCollider>(wheel), Ref<Transform>(visual->transform()), i >= 2, i < 2, i >= 2};
  }
  for (int i = 0; i < 100; ++i) World::Get().Step(Time::fixedDeltaTime);
  return vehicle;
}

// One frame of one physics step with the car turning a circle at part throttle: the vehicle
// component's FixedUpdate and LateUpdate, its four wheels and the body.
void BM_VehicleDrivingStep(benchmark::State& state) {
  VehiclePhysics* vehicle = BuildCar();
  vehicle->throttle = 0.3f;
  vehicle->steer = 0.5f;
  for (auto _ : state) World::Get().Step(Time::fixedDeltaTime);
  benchmark::DoNotOptimize(vehicle->forwardSpeed());
  World::Get().Reset();
}
BENCHMARK(BM_VehicleDrivingStep);

}  // namespace
