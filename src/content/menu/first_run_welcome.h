#pragma once

#include "engine/core/prefab.h"

namespace content::menu {

// The window the menu opens over the dimmed menu on a first run, until the first-car
// marketplace takes its place: a welcome and a button that closes it and lifts the backdrop.
// It leaves the first-run state alone, so the marketplace still opens once it is there.
engine::Prefab FirstRunWelcome();

}  // namespace content::menu
