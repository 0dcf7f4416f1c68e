#pragma once

namespace content {

// The slalom level scene (scene 2): the airfield, the course of the selected level with its
// gates, the level screens with the clock, the player's car and the chase camera.
void BuildSlalomScene();

}  // namespace content
