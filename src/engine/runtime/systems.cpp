#include "engine/runtime/systems.h"

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/event_system.h"

namespace engine {

void InstallFrameSystems() {
  InputSystem::Install();
  ui::EventSystem::Install();
  World::Get().AddSystem(&TweenSystem::Main());
  PhysicsSystem::Install();
}

}  // namespace engine
