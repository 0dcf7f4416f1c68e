#include "engine/input/input_system.h"

#include "engine/input/input_state.h"

namespace engine {

InputSystem& InputSystem::Install() {
  static InputSystem system;
  World::Get().AddSystem(&system);
  return system;
}

void InputSystem::BeginFrame() { InputState::Get().BeginFrame(); }

void InputSystem::Reset() { InputState::Get().Reset(); }

}  // namespace engine
