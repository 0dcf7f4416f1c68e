#include "game/garage/customize.h"

namespace game {

void Customize::PartLockAction(CarParts carParts, int partIndex) {
  if (OnPartLockAction.Count() > 0) OnPartLockAction.Invoke(carParts, partIndex);
}

}  // namespace game
