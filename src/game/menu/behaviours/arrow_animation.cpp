#include "game/menu/behaviours/arrow_animation.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/data/const.h"
#include "game/menu/behaviours/spin.h"

namespace game {

void ArrowAnimation::Start() {
  if (transform()->childCount() > 0) childMesh = transform()->GetChild(0);
  engine::Transform* child = childMesh;
  if (!child) return;
  engine::Tweens::To([child] { return child->localPosition().y; },
                     [child](float y) {
                       engine::Vector3 p = child->localPosition();
                       child->setLocalPosition({p.x, y, p.z});
                     },
                     kBobHeight, kBobSeconds)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTarget(child);
  SpinForever(child, engine::Vector3(0, 1, 0), kTurnSeconds);
}

void ArrowAnimation::OnTriggerEnter(engine::Collider* other) {
  if (other && other->gameObject()->CompareTag(Const::PLAYER_TAG)) engine::Destroy(gameObject());
}

}  // namespace game
