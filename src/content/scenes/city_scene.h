#pragma once

namespace content {

// The city map (a free-drive scene): the city's streets and blocks, the player's car at the
// map's start, money pickups on spots drawn from the city's markers, the driving controls with
// the pause panel, and the chase camera.
void BuildCityScene();

}  // namespace content
