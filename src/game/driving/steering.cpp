#include "game/driving/steering.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"

namespace game {

float Steering::AngleOf(engine::Vector2 p, engine::Vector2 centre) {
  const engine::Vector2 d = p - centre;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  if (length <= 1e-6f) return 0.0f;
  const float cosine = std::clamp(d.y / length, -1.0f, 1.0f);
  return std::acos(cosine) * 180.0f / 3.14159265358979f;
}

void Steering::ReturnToCentre(float speed, float dt) {
  if (wheelAngle == 0.0f) return;
  const float s = speed * dt;
  if (std::fabs(s) > std::fabs(wheelAngle)) {
    wheelAngle = 0.0f;
  } else {
    wheelAngle -= wheelAngle > 0.0f ? s : -s;
  }
}

void Steering::PressAt(engine::Vector2 p) {
  wheelBeingHeld = true;
  wheelPrevAngle = AngleOf(p, centerPoint);
}

void Steering::DragTo(engine::Vector2 p) {
  const float a = AngleOf(p, centerPoint);
  const engine::Vector2 d = p - centerPoint;
  if (std::sqrt(d.x * d.x + d.y * d.y) > kDeadZone) {
    if (p.x > centerPoint.x) {
      wheelAngle += a - wheelPrevAngle;
    } else {
      wheelAngle -= a - wheelPrevAngle;
    }
    wheelAngle = std::clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
  }
  wheelPrevAngle = a;
}

void Steering::ReleaseAt(engine::Vector2 p) {
  DragTo(p);
  wheelBeingHeld = false;
}

void Steering::Start() {
  input = engine::FindFirstObjectByType<CarInput>();
  if (!UI_Element) return;
  engine::GameObject* image = UI_Element->gameObject();
  auto* trigger = image->GetComponent<engine::ui::EventTrigger>();
  if (!trigger) trigger = image->AddComponent<engine::ui::EventTrigger>();
  trigger->onPointerDown.Subscribe(this, &Steering::PressEvent);
  trigger->onDrag.Subscribe(this, &Steering::DragEvent);
  trigger->onPointerUp.Subscribe(this, &Steering::ReleaseEvent);
  if (auto centre = engine::ui::EventSystem::ScreenCenterOf(image)) centerPoint = *centre;
}

void Steering::Update() {
  if (!wheelBeingHeld) ReturnToCentre(wheelReleasedSpeed, engine::Time::deltaTime);
  if (UI_Element) UI_Element->setLocalEulerAngles({0.0f, 0.0f, -wheelAngle});
  if (input) input->steer = wheelAngle / maximumSteeringAngle;
}

}  // namespace game
