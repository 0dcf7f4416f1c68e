#pragma once

#include <functional>

namespace game {

// What the main menu asks of the garage, the decal editor and the garage camera when the player
// leaves their screens. The scene that holds those parts sets the calls; a call left unset does
// nothing, so the menu works before (and without) them.
struct MenuGarageHooks {
  // Closes the doors and the boot that are open (leaving the garage).
  std::function<void()> checkDoors;
  // Puts the car's saved selection back on the display car, undoing an unbought preview
  // (leaving a part screen).
  std::function<void()> setCurrentCarOnly;
  // Closes the boot (leaving the boot screen, before the display car is reset).
  std::function<void()> closeBaggage;
  // Writes the decal layout (leaving the decal editor).
  std::function<void()> saveDecalConfiguration;
  // Lets the player turn the garage camera again (leaving the decal editor).
  std::function<void()> enableCameraRotation;
};

}  // namespace game
