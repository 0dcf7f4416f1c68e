#pragma once

#include "engine/core/prefab.h"

namespace content::menu {

// The window the menu opens over the dimmed menu on a first run, until the first-car
// marketplace takes its place: a welcome and a button that closes it, lifts the backdrop and
// finishes the window's RunOnceWindow (put on it by the menu), so later starts go straight to the
// menu with the car the player starts with.
engine::Prefab FirstRunWelcome();

}  // namespace content::menu
