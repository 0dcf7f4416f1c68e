/*
 * Sends a press or release only when the event system's state differs from the wanted one, so
 * callers can ask every frame.
 */
#include "game/autopilot/button_press.h"

#include "engine/ui/event_system.h"

namespace game::autopilot {

void HoldButton(engine::GameObject* button, bool held) {
  if (!button) return;
  auto& events = engine::ui::EventSystem::Get();
  const bool pressed = events.IsPressed(button);
  if (held && !pressed) {
    events.Press(button);
  } else if (!held && pressed) {
    events.Release(button);
  }
}

void SteerWithArrows(float target, float now, engine::GameObject* left, engine::GameObject* right, float deadBand) {
  // Wanting 0.3 at 0.1 holds right alone; within the band both are released.
  HoldButton(right, target - now > deadBand);
  HoldButton(left, now - target > deadBand);
}

}  // namespace game::autopilot
