// Cost of the drivable car: putting one into a scene (visual car, body, wheels, vehicle and its
// companions) and one physics step of it driving on flat ground.

#include <benchmark/benchmark.h>

#include "content/car/car_meshes.h"
#include "content/car/drivable_car.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_service.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/primitive_colliders.h"
#include "game/driving/car_input.h"

namespace {

void StartWorld() {
  engine::AudioService::Open(engine::AudioOutput::Null);
  engine::PhysicsSystem::Install();
  engine::World::Get().Reset();
  // Shared meshes and sounds are made once per run, outside the timing.
  content::car::CarMeshes::Get();
  content::sounds::Preload();
}

void StopWorld() {
  engine::World::Get().Reset();
  engine::AudioService::Close();
}

void BM_BuildDrivableCar(benchmark::State& state) {
  StartWorld();
  for (auto _ : state) {
    engine::GameObject* car = content::car::BuildDrivableCar(nullptr);
    benchmark::DoNotOptimize(car);
    engine::DestroyImmediate(car);
  }
  StopWorld();
}
BENCHMARK(BM_BuildDrivableCar)->Unit(benchmark::kMicrosecond);

// One frame of one physics step with the car circling at full throttle and half lock on a
// static floor: its input, vehicle, lights and sounds, four wheels and the body.
void BM_DrivableCarStep(benchmark::State& state) {
  StartWorld();
  engine::GameObject* ground = engine::GameObject::Create("ground");
  ground->transform()->setPosition({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->setSize({4000, 1, 4000});
  engine::GameObject* car = engine::Instantiate(content::car::DrivableCarPrefab());
  auto* input = car->GetComponent<game::CarInput>();
  for (int i = 0; i < 50; ++i) engine::World::Get().Step(engine::Time::fixedDeltaTime);
  input->gas = 1.0f;
  input->steer = 0.5f;
  for (auto _ : state) engine::World::Get().Step(engine::Time::fixedDeltaTime);
  benchmark::DoNotOptimize(input->forwardSpeed());
  StopWorld();
}
BENCHMARK(BM_DrivableCarStep)->Unit(benchmark::kMicrosecond);

}  // namespace
