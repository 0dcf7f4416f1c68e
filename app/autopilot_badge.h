#pragma once

namespace app {

// Puts the built-in driver's badge on the level's screen: a card under the lights buttons with a
// steering wheel disc and "Autopilot", on the level canvas itself so that it stays in view over
// the result panels as well. Does nothing when the level has no canvas.
void ShowAutopilotBadge();

}  // namespace app
