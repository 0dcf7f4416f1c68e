#include "game/levels/bay_triggers.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/data/const.h"
#include "game/levels/game_manager_parking.h"

namespace game {
namespace {

// Sets one of the parking manager's bay flags when the collider is part of the player's car.
// Each collider's own entering and leaving counts, so the car's first collider out clears it.
void SetBayFlag(bool GameManagerParking::*flag, const engine::Collider* other, bool inside) {
  GameManagerParking* manager = GameManagerParking::instance;
  if (!manager || !other || !other->gameObject()->CompareTag(Const::PLAYER_TAG)) return;
  manager->*flag = inside;
}

}  // namespace

void TriggerFront::OnTriggerEnter(engine::Collider* other) {
  SetBayFlag(&GameManagerParking::isFrontColliding, other, true);
}
void TriggerFront::OnTriggerExit(engine::Collider* other) {
  SetBayFlag(&GameManagerParking::isFrontColliding, other, false);
}
void TriggerBack::OnTriggerEnter(engine::Collider* other) {
  SetBayFlag(&GameManagerParking::isBackColliding, other, true);
}
void TriggerBack::OnTriggerExit(engine::Collider* other) {
  SetBayFlag(&GameManagerParking::isBackColliding, other, false);
}

}  // namespace game
