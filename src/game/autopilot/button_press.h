#pragma once

#include "engine/core/game_object.h"

namespace game::autopilot {

// Holds an on-screen button down (as a finger on its centre would) or lets it go; nothing when
// it already is so. A missing button is skipped.
void HoldButton(engine::GameObject* button, bool held);

// One frame of steering with the left and right arrow buttons towards the steer value `target`,
// the steer value being `now`: the arrow towards the target is held while the value is short of
// it by more than `deadBand`, both are let go within it, so the value hovers at the target (an
// arrow moves it 0.1 a frame at 30 frames a second, and it returns to the centre when let go).
void SteerWithArrows(float target, float now, engine::GameObject* left, engine::GameObject* right,
                     float deadBand = 0.04f);

}  // namespace game::autopilot
