#pragma once

namespace content {

// The airport map (a free-drive scene): the airfield, the player's car at the map's start on the
// service road, money pickups on spots drawn from the map's markers, the driving controls with
// the pause panel, and the chase camera.
void BuildAirportScene();

}  // namespace content
