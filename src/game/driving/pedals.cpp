#include "game/driving/pedals.h"

#include "game/driving/arrow_control.h"

namespace game::pedals {

void ShowLight(engine::GameObject* light, bool shown) {
  if (light) light->SetActive(shown);
}

void GasOff(CarInput* input) {
  if (!input) return;
  input->gas = 0.0f;
  input->gasBack = 0.0f;
}

void Brake(CarInput* input, engine::GameObject* brakeLight) {
  if (input) input->brake = 1.0f;
  ShowLight(brakeLight, true);
}

void BrakeOff(CarInput* input, engine::GameObject* brakeLight) {
  if (input) input->brake = 0.0f;
  ShowLight(brakeLight, false);
}

void Handbrake(CarInput* input, bool held) {
  if (input) input->handbrake = held ? 1.0f : 0.0f;
}

void ClearPedals(CarInput* input) {
  if (!input) return;
  input->gas = 0.0f;
  input->gasBack = 0.0f;
  input->brake = 0.0f;
  input->handbrake = 0.0f;
}

void ArrowLeft() { ArrowControl::left = true; }

void ArrowLeftOff() {
  ArrowControl::left = false;
  ArrowControl::left2 = true;
}

void ArrowRight() { ArrowControl::right = true; }

void ArrowRightOff() {
  ArrowControl::right = false;
  ArrowControl::right2 = true;
}

}  // namespace game::pedals
