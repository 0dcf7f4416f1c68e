#pragma once

#include "engine/core/game_object.h"
#include "game/driving/car_input.h"

namespace game::pedals {

// The pedal and arrow handlers both control canvases share. A null adapter or light is skipped.

void GasOff(CarInput* input);
void Brake(CarInput* input, engine::GameObject* brakeLight);
void BrakeOff(CarInput* input, engine::GameObject* brakeLight);
void Handbrake(CarInput* input, bool held);
// gas, gasBack, brake and handbrake back to 0 (steering is left alone).
void ClearPedals(CarInput* input);
void ShowLight(engine::GameObject* light, bool shown);

void ArrowLeft();
void ArrowLeftOff();
void ArrowRight();
void ArrowRightOff();

}  // namespace game::pedals
