#include "engine/physics/physics_system.h"

#include "engine/core/time.h"
#include "engine/physics/physics_world.h"

namespace engine {

PhysicsSystem& PhysicsSystem::Main() {
  static PhysicsSystem system;
  return system;
}

void PhysicsSystem::Install() { World::Get().AddSystem(&Main()); }

void PhysicsSystem::BeginFrame() { PhysicsWorld::Get().RestorePhysicsPoses(); }

void PhysicsSystem::FixedStep() { PhysicsWorld::Get().Step(Time::fixedDeltaTime); }

void PhysicsSystem::AfterUpdate() {
  float step = Time::fixedDeltaTime;
  float alpha = step > 0 ? (Time::time - Time::fixedTime) / step : 1.0f;
  PhysicsWorld::Get().ShowInterpolatedPoses(alpha);
}

void PhysicsSystem::Reset() { PhysicsWorld::Get().Clear(); }

}  // namespace engine
