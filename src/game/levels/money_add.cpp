#include "game/levels/money_add.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/data/const.h"

namespace game {

void MoneyAdd::Start() { once = true; }

void MoneyAdd::OnTriggerEnter(engine::Collider* other) {
  if (!once || !other || !other->gameObject()->CompareTag(Const::PLAYER_TAG)) return;
  OnMoneyAdd.Invoke();
  once = false;
  gameObject()->SetActive(false);
}

}  // namespace game
