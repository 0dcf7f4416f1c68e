#pragma once

namespace content {

// Scene 1: the parking level chosen in the menu (the save manager's selected level).
void BuildParkingScene();

}  // namespace content
