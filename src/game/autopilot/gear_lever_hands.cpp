/*
 * Sets the lever's slider only when the gear read back differs, and combines pedals and lever for
 * parking.
 */
#include "game/autopilot/gear_lever_hands.h"

namespace game::autopilot {

void GearLeverHands::MoveLever(int gear) {
  if (!lever || (controls && controls->Gear() == gear)) return;
  lever->setValue(static_cast<float>(gear));
}

void GearLeverHands::Park(bool parked) {
  Gas(false);
  if (parked) {
    Brake(true);
    MoveLever(GameUI::kPark);
  } else {
    // The brake stays as it was; letting it go is left to the caller.
    MoveLever(GameUI::kDrive);
  }
}

void GearLeverHands::ReleaseAll() {
  for (auto* button : {gas.get(), brake.get(), handbrake.get(), left.get(), right.get()}) HoldButton(button, false);
}

}  // namespace game::autopilot
