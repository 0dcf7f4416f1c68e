/*
 * Keeps one bit per reason in a process-wide mask and tells the world only when the mask turns
 * from zero to non-zero or back.
 */
#include "app/application_focus.h"

#include "engine/core/world.h"

namespace app {
namespace {

unsigned awayReasons = 0;

unsigned Bit(ApplicationFocus::Reason reason) { return 1u << static_cast<unsigned>(reason); }

}  // namespace

void ApplicationFocus::Set(Reason reason, bool away) {
  bool wasAway = awayReasons != 0;
  if (away) {
    awayReasons |= Bit(reason);
  } else {
    awayReasons &= ~Bit(reason);
  }
  bool isAway = awayReasons != 0;
  // Minimising a window already out of focus takes the mask from 2 to 3, so nothing is sent.
  if (isAway != wasAway) engine::World::Get().SendApplicationPause(isAway);
}

bool ApplicationFocus::IsAway() { return awayReasons != 0; }

void ApplicationFocus::Reset() { awayReasons = 0; }

}  // namespace app
