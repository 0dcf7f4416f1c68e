#pragma once

#include "app/command_line.h"

namespace app {

// Starts the game as the options ask (window or headless) and runs frames until it quits or the
// frame count is reached. Returns the process exit code.
int RunGame(const Options& options);

}  // namespace app
