#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"

namespace physics_test {

using namespace engine;

// Writes down the physics callbacks a component receives, by the other object's name.
class ContactLog : public Component {
 public:
  std::vector<std::string> events;
  std::vector<Collision> collisions;

  void OnTriggerEnter(Collider* other) override { events.push_back("enter " + other->gameObject()->name); }
  void OnTriggerExit(Collider* other) override { events.push_back("exit " + other->gameObject()->name); }
  void OnCollisionEnter(const Collision& c) override {
    events.push_back("collision " + c.collider->gameObject()->name);
    collisions.push_back(c);
  }
};

// A world with the physics system installed, reset around each test, and builders for the
// usual bodies. Every frame is exactly one physics step.
class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PhysicsSystem::Install();
    World::Get().Reset();
  }
  void TearDown() override { World::Get().Reset(); }

  static void Steps(int count) {
    for (int i = 0; i < count; ++i) World::Get().Step(Time::fixedDeltaTime);
  }
  static void Seconds(float seconds) { Steps(static_cast<int>(seconds / Time::fixedDeltaTime + 0.5f)); }

  static BoxCollider* Box(const std::string& name, const Vector3& position, const Vector3& size,
                          Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    if (parent) {
      object->transform()->setLocalPosition(position);
    } else {
      object->transform()->setPosition(position);
    }
    auto* box = object->AddComponent<BoxCollider>();
    box->setSize(size);
    return box;
  }
  // A static floor whose top face is at height `top`.
  static BoxCollider* Ground(float top = 0.0f) { return Box("ground", {0, top - 0.5f, 0}, {200, 1, 200}); }
  static Rigidbody* DynamicBox(const std::string& name, const Vector3& position, const Vector3& size = Vector3(1),
                               float mass = 1.0f) {
    auto* body = Box(name, position, size)->gameObject()->AddComponent<Rigidbody>();
    body->setMass(mass);
    return body;
  }
};

}  // namespace physics_test
