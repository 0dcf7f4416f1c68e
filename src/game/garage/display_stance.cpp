#include "game/garage/display_stance.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/wheel_collider.h"

namespace game {

void DisplayStance::Start() {
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    if (wheels[i]) mountY_[i] = wheels[i]->transform()->localPosition().y;
  }
  if (body) bodyY_ = body->localPosition().y;
}

float DisplayStance::Rise(int first) const {
  float sum = 0.0f;
  for (int i = first; i < first + 2; ++i) {
    const engine::WheelCollider* wheel = wheels[static_cast<std::size_t>(i)];
    if (!wheel) continue;
    // At rest the spring holds the wheel at (1 - target) of its travel below the anchor.
    const float target = wheel->suspensionSpring.targetPosition;
    sum += (wheel->suspensionDistance - modelTravel) * (1.0f - target);
  }
  return sum * 0.5f;
}

float DisplayStance::FrontRise() const { return Rise(0); }
float DisplayStance::RearRise() const { return Rise(2); }

void DisplayStance::LateUpdate() {
  if (!body) return;
  const float front = FrontRise(), rear = RearRise();
  engine::Vector3 p = body->localPosition();
  p.y = bodyY_ + 0.5f * (front + rear);
  body->setLocalPosition(p);
  // Nose up when the front stands higher (a turn about +x pitches the nose down).
  const float pitch = -std::atan2(front - rear, wheelbase) * 57.29578f;
  engine::Vector3 e = body->localEulerAngles();
  body->setLocalEulerAngles({pitch, e.y, e.z});
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    if (!wheels[i]) continue;
    engine::Transform* mount = wheels[i]->transform();
    engine::Vector3 m = mount->localPosition();
    m.y = mountY_[i] - (i < 2 ? front : rear);
    mount->setLocalPosition(m);
  }
}

}  // namespace game
