#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

using namespace engine;

namespace {

BoxCollider* AddBox(const std::string& name, const Vector3& position, const Vector3& size, Transform* parent) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform()->setLocalPosition(position);
  auto* box = object->AddComponent<BoxCollider>();
  box->setSize(size);
  return box;
}

// A level as the game builds one: a floor, 40 obstacles under a layout root in a ring around
// the start, four trigger volumes on the car's path, and a 1200 kg car on four wheels driving
// a steady circle (drag keeps its speed near 3 m/s).
void BuildDrivingScene() {
  World::Get().Reset();
  PhysicsSystem::Install();
  GameObject* layout = GameObject::Create("layout");
  AddBox("floor", {0, -0.5f, 0}, {200, 1, 200}, layout->transform());
  for (int i = 0; i < 40; ++i) {
    float angle = static_cast<float>(i) * 2.0f * mathf::Pi / 40.0f;
    float radius = 18.0f + static_cast<float>(i % 3) * 4.0f;
    BoxCollider* cone = AddBox("obstacle" + std::to_string(i), {radius * std::cos(angle), 0.5f, radius * std::sin(angle)},
                               {0.6f, 1.0f, 0.6f}, layout->transform());
    cone->gameObject()->tag = "engel";
  }
  for (int i = 0; i < 4; ++i) {
    float angle = static_cast<float>(i) * mathf::Pi / 2.0f;
    AddBox("trigger" + std::to_string(i), {7.0f * std::cos(angle) + 7.0f, 1.0f, 7.0f * std::sin(angle)},
           {3, 2, 3}, layout->transform())
        ->setIsTrigger(true);
  }

  GameObject* car = GameObject::Create("car");
  car->tag = "Player";
  car->transform()->setPosition({0, 0.8f, 0});
  car->AddComponent<BoxCollider>()->setSize({1.6f, 0.5f, 3.6f});
  AddBox("cabin", {0, 0.45f, -0.3f}, {1.4f, 0.4f, 1.8f}, car->transform());
  auto* body = car->AddComponent<Rigidbody>();
  body->setMass(1200.0f);
  body->setDrag(0.5f);
  body->setCenterOfMass({0, -0.3f, 0});
  const std::array<Vector3, 4> anchors{Vector3{-0.8f, -0.3f, 1.3f}, Vector3{0.8f, -0.3f, 1.3f},
                                       Vector3{-0.8f, -0.3f, -1.3f}, Vector3{0.8f, -0.3f, -1.3f}};
  for (std::size_t i = 0; i < anchors.size(); ++i) {
    GameObject* w = GameObject::Create("wheel", car->transform());
    w->transform()->setLocalPosition(anchors[i]);
    auto* wheel = w->AddComponent<WheelCollider>();
    wheel->radius = 0.35f;
    wheel->motorTorque = i < 2 ? 0.0f : 150.0f;
    wheel->steerAngle = i < 2 ? 20.0f : 0.0f;
  }
  // Settle and get going, so the measured steps are steady driving.
  for (int i = 0; i < 150; ++i) World::Get().Step(Time::fixedDeltaTime);
}

void BM_PhysicsStepDrivingScene(benchmark::State& state) {
  BuildDrivingScene();
  for (auto _ : state) PhysicsSystem::Main().FixedStep();
  World::Get().Reset();
}
BENCHMARK(BM_PhysicsStepDrivingScene)->Unit(benchmark::kMicrosecond);

void BM_PhysicsRaycasts(benchmark::State& state) {
  BuildDrivingScene();
  const int count = static_cast<int>(state.range(0));
  RaycastHit hit;
  int hits = 0;
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) {
      // Rays from the middle outwards through the ring of obstacles, and a few down at the floor.
      float angle = static_cast<float>(i) * 0.37f;
      Vector3 direction = i % 10 == 0 ? Vector3(0, -1, 0) : Vector3(std::cos(angle), 0.0f, std::sin(angle));
      hits += Physics::Raycast({0, 0.5f, 0}, direction, hit, 40.0f) ? 1 : 0;
    }
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations() * count);
  World::Get().Reset();
}
BENCHMARK(BM_PhysicsRaycasts)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
