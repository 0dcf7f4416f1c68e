#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/autopilot/button_press.h"
#include "game/autopilot/driving_hands.h"
#include "game/driving/car_input.h"
#include "game/driving/control_ui.h"
#include "game/driving/steering.h"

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
class ControlCanvasHands : public DrivingHands {
 public:
  // The finger the driver turns the steering wheel with (clear of the mouse, touches and scripts).
  static constexpr int kWheelFinger = 11;

  engine::Ref<ControlUI> controls;
  engine::Ref<CarInput> input;
  engine::Ref<engine::GameObject> gas, brake, handbrake, drive, reverse, left, right;

  ~ControlCanvasHands() override;

  bool Available() const override { return gas && gas->activeInHierarchy(); }
  void Gas(bool held) override { HoldButton(gas, held); }
  void Brake(bool held) override { HoldButton(brake, held); }
  void Handbrake(bool held) override { HoldButton(handbrake, held); }
  bool InReverse() const override { return controls && controls->gear; }
  void SelectReverse(bool reverse) override;
  void Steer(float target) override;
  void ReleaseAll() override;

 private:
  enum class Widget { None, Arrows, Wheel, Tilt };
  Widget ActiveWidget() const;
  void SteerWithWheel(float target);
  void SteerWithTilt(float target);
  void LetGoOfWheel();

  bool wheelHeld_ = false;
  float fingerAngle_ = 90.0f;  // degrees clockwise from the wheel's top
  engine::Vector2 wheelCentre_{0.0f};
  float wheelRadius_ = 0.0f;
};

}  // namespace game::autopilot
