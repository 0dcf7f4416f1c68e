#pragma once

namespace content {

// The timed parking scene (its number from assets/config/scenes.json, 6 by default): the parking
// lot, the finish marker and the level spawner (InstantiateManager) on the timed list
// (assets/levels/timed_parking.json), the level screens with the gear lever, the clock, the park
// ring and the continue prompt held by the scene's GameUI, and the timed parking manager.
void BuildTimedParkingScene();

}  // namespace content
