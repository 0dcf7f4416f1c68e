#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/slider.h"
#include "game/autopilot/button_press.h"
#include "game/autopilot/driving_hands.h"
#include "game/driving/car_input.h"
#include "game/driving/control_ui.h"
#include "game/driving/steering.h"
#include "game/levels/game_ui.h"

namespace game::autopilot {

// Hands on the control canvas of the parking, slalom and drift scenes. The buttons are pressed
// as a finger on them would be (the event system's press), and the steering widget the canvas
// shows is worked as a player works it:
//  - arrows: the left or right arrow held while the steer value is short of the target, let go
//    when it is past, so it hovers at the target (an arrow moves it 0.1 a frame at 30 frames a
//    second);
//  - wheel: a finger kept on the wheel's rim, turned round its centre until the wheel reads the
//    target;
//  - tilt: the device leaned so that the widget's smoothing filter reaches the target soonest.
// The steer value the widget has reached is read back from the car's input adapter, as a player
// feels the wheel in the hand.
//
// The timed parking scene's canvas has a four-position gear lever (its GameUI takes the gear)
// instead of the drive/reverse switch: with `lever` set, the direction and park are chosen by
// moving the lever (its slider set to the position, as dragging it does).
class ControlCanvasHands : public DrivingHands {
 public:
  // The finger the driver turns the steering wheel with (clear of the mouse, touches and scripts).
  static constexpr int kWheelFinger = 11;

  engine::Ref<ControlUI> controls;
  engine::Ref<CarInput> input;
  engine::Ref<engine::GameObject> gas, brake, handbrake, drive, reverse, left, right;
  engine::Ref<GameUI> gameUI;
  engine::Ref<engine::ui::Slider> lever;

  ~ControlCanvasHands() override;

  bool Available() const override { return gas && gas->activeInHierarchy(); }
  void Gas(bool held) override { HoldButton(gas, held); }
  void Brake(bool held) override { HoldButton(brake, held); }
  void Handbrake(bool held) override { HoldButton(handbrake, held); }
  bool InReverse() const override;
  void SelectReverse(bool reverse) override;
  // With the lever: off the gas, the brake held and the lever in park; out of park the lever
  // goes to drive (the next leg chooses its own direction). Without: the brake alone.
  void Park(bool parked) override;
  void Steer(float target) override;
  void ReleaseAll() override;

 private:
  enum class Widget { None, Arrows, Wheel, Tilt };
  Widget ActiveWidget() const;
  void SteerWithWheel(float target);
  void SteerWithTilt(float target);
  void LetGoOfWheel();
  void MoveLever(int gear);

  bool wheelHeld_ = false;
  float fingerAngle_ = 90.0f;  // degrees clockwise from the wheel's top
  engine::Vector2 wheelCentre_{0.0f};
  float wheelRadius_ = 0.0f;
};

}  // namespace game::autopilot
