#pragma once

namespace content {

// The drift level scene (scene 3): the drift circuit, the arena of the selected level with its
// barriers, the level screens with the clock and the drift display, the player's car and the
// chase camera.
void BuildDriftScene();

}  // namespace content
