#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/slider.h"
#include "game/autopilot/button_press.h"
#include "game/autopilot/driving_hands.h"
#include "game/driving/car_input.h"
#include "game/levels/game_ui.h"

namespace game::autopilot {

// Hands on the timed parking scene's controls (GameUI): the pedals, the handbrake and the arrow
// buttons pressed as a finger would, and the four-position gear lever moved to drive, reverse or
// park (its slider set to the position, as dragging it does). The steer value the arrows have
// reached is read back from the car's input adapter.
class GearLeverHands : public DrivingHands {
 public:
  engine::Ref<GameUI> controls;
  engine::Ref<engine::ui::Slider> lever;
  engine::Ref<CarInput> input;
  engine::Ref<engine::GameObject> gas, brake, handbrake, left, right;

  ~GearLeverHands() override { ReleaseAll(); }

  bool Available() const override { return gas && gas->activeInHierarchy(); }
  void Gas(bool held) override { HoldButton(gas, held); }
  void Brake(bool held) override { HoldButton(brake, held); }
  void Handbrake(bool held) override { HoldButton(handbrake, held); }
  bool InReverse() const override { return controls && controls->Gear() == GameUI::kReverse; }
  void SelectReverse(bool reverse) override { MoveLever(reverse ? GameUI::kReverse : GameUI::kDrive); }
  // Parking lets go of the gas, holds the brake and puts the lever in park; out of park the
  // lever goes to drive (the next leg chooses its own direction).
  void Park(bool parked) override;
  void Steer(float target) override { SteerWithArrows(target, input ? input->steer : 0.0f, left, right); }
  void ReleaseAll() override;

 private:
  void MoveLever(int gear);
};

}  // namespace game::autopilot
