#include "game/levels/bay_triggers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "game/data/const.h"
#include "game/levels/game_manager_parking.h"
#include "game/levels/game_manager_timed.h"

namespace game {
namespace {

// Sets the trigger's own flag and the managers' bay flag when the collider is part of the
// player's car. Each collider's own entering and leaving counts, so the car's first collider out
// clears it.
template <class T>
void SetBayFlag(T& trigger, bool GameManagerParking::*flag, bool front, const engine::Collider* other, bool inside) {
  if (!other || !other->gameObject()->CompareTag(Const::PLAYER_TAG)) return;
  trigger.playerInside = inside;
  if (GameManagerParking* manager = GameManagerParking::instance) manager->*flag = inside;
  if (GameManager* timed = GameManager::instance) timed->BayTriggerChanged(trigger.transform(), front, inside);
}

}  // namespace

void TriggerFront::OnTriggerEnter(engine::Collider* other) {
  SetBayFlag(*this, &GameManagerParking::isFrontColliding, true, other, true);
}
void TriggerFront::OnTriggerExit(engine::Collider* other) {
  SetBayFlag(*this, &GameManagerParking::isFrontColliding, true, other, false);
}
void TriggerBack::OnTriggerEnter(engine::Collider* other) {
  SetBayFlag(*this, &GameManagerParking::isBackColliding, false, other, true);
}
void TriggerBack::OnTriggerExit(engine::Collider* other) {
  SetBayFlag(*this, &GameManagerParking::isBackColliding, false, other, false);
}

float BayOutline::Overhang(const engine::Rigidbody& car) const {
  const engine::Transform* bay = transform();
  float worst = -std::numeric_limits<float>::infinity();
  // The car's solid boxes are its body; the wheels and any trigger of its own are not footprint.
  std::vector<engine::BoxCollider*> boxes = car.gameObject()->GetComponentsInChildren<engine::BoxCollider>();
  for (const engine::BoxCollider* box : boxes) {
    if (box->isTrigger()) continue;
    const engine::Transform* t = box->transform();
    const engine::Vector3 half = 0.5f * box->size();
    for (int corner = 0; corner < 8; ++corner) {
      engine::Vector3 local = box->center() + engine::Vector3{corner & 1 ? half.x : -half.x,
                                                              corner & 2 ? half.y : -half.y,
                                                              corner & 4 ? half.z : -half.z};
      engine::Vector3 inBay = bay->InverseTransformPoint(t->TransformPoint(local));
      worst = std::max({worst, std::fabs(inBay.x) - halfWidth, std::fabs(inBay.z) - halfLength});
    }
  }
  if (worst == -std::numeric_limits<float>::infinity()) return std::numeric_limits<float>::infinity();
  return std::max(worst, 0.0f);
}

bool CarWithinBayLines(const engine::GameObject* layout, const engine::Rigidbody* car) {
  if (!layout || !car) return true;
  const BayOutline* outline = layout->GetComponentInChildren<BayOutline>();
  return !outline || outline->Holds(*car);
}

}  // namespace game
