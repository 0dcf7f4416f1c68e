#include "game/menu/behaviours/spin.h"

#include "engine/core/transform.h"

namespace game {

engine::Tween SpinForever(engine::Transform* transform, const engine::Vector3& axis, float seconds) {
  if (!transform) return {};
  const engine::Quaternion base = transform->localRotation();
  return engine::Tweens::To([] { return 0.0f; },
                            [transform, base, axis](float degrees) {
                              transform->setLocalRotation(engine::AngleAxis(degrees, axis) * base);
                            },
                            360.0f, seconds)
      .SetLoops(-1, engine::LoopType::Restart)
      .SetTarget(transform);
}

}  // namespace game
