#include "game/levels/car_crash.h"

#include "engine/physics/physics_types.h"
#include "game/data/const.h"

namespace game {

void CarCrash::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.CompareTag(Const::OBSTACLE_TAG)) OnCarCrash.Invoke();
}

}  // namespace game
