#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/data/enums.h"

namespace game {

// The garage controller. So far it only carries the part-unlocked event that the lock icons of
// the part buttons listen to; the part screens, previews and purchases join it here.
class Customize : public engine::Component {
 public:
  // Raised with a part kind and a part index when that part becomes owned. Listeners come and
  // go at any time (a lock icon listens while it is enabled).
  static inline engine::Event<CarParts, int> OnPartLockAction;

  // Tells the listeners, if there are any, that part `partIndex` of kind `carParts` is owned now.
  static void PartLockAction(CarParts carParts, int partIndex);
};

}  // namespace game
