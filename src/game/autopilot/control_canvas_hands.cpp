#include "game/autopilot/control_canvas_hands.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_queue.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/driving/tilt_control.h"

namespace game::autopilot {
namespace {

// The finger rests on the wheel this far out from its centre, as a share of the wheel's half
// size: well inside the picture however it is turned, well outside the dead middle.
constexpr float kRimShare = 0.6f;
// The most a finger turns the wheel in one frame (degrees).
constexpr float kFingerStep = 40.0f;
// The device leans at most this far (x of gravity in g) either way.
constexpr float kMostLean = 0.98f;

engine::Vector2 OnCircle(engine::Vector2 centre, float radius, float degreesFromTop) {
  const float r = degreesFromTop * engine::mathf::Deg2Rad;
  return centre + engine::Vector2(std::sin(r), std::cos(r)) * radius;
}

}  // namespace

ControlCanvasHands::~ControlCanvasHands() { ReleaseAll(); }

bool ControlCanvasHands::InReverse() const {
  if (lever) return gameUI && gameUI->Gear() == GameUI::kReverse;
  return controls && controls->gear;
}

void ControlCanvasHands::SelectReverse(bool reverseGear) {
  if (lever) {
    MoveLever(reverseGear ? GameUI::kReverse : GameUI::kDrive);
    return;
  }
  if (InReverse() == reverseGear) return;
  engine::ui::EventSystem::Get().Tap(reverseGear ? reverse.get() : drive.get());
}

void ControlCanvasHands::Park(bool parked) {
  if (!lever) {
    Brake(parked);
    return;
  }
  Gas(false);
  if (parked) Brake(true);
  MoveLever(parked ? GameUI::kPark : GameUI::kDrive);
}

void ControlCanvasHands::MoveLever(int gear) {
  if (!lever || (gameUI && gameUI->Gear() == gear)) return;
  lever->setValue(static_cast<float>(gear));
}

ControlCanvasHands::Widget ControlCanvasHands::ActiveWidget() const {
  if (!controls) return Widget::None;
  auto shows = [](const engine::Ref<engine::GameObject>& widget) { return widget && widget->activeInHierarchy(); };
  if (shows(controls->arrow)) return Widget::Arrows;
  if (shows(controls->steering)) return Widget::Wheel;
  if (shows(controls->tilt)) return Widget::Tilt;
  return Widget::None;
}

void ControlCanvasHands::Steer(float target) {
  target = std::clamp(target, -1.0f, 1.0f);
  const Widget widget = ActiveWidget();
  if (widget != Widget::Arrows) {
    HoldButton(left, false);
    HoldButton(right, false);
  }
  if (widget != Widget::Wheel) LetGoOfWheel();
  switch (widget) {
    case Widget::Arrows: SteerWithArrows(target, input ? input->steer : 0.0f, left, right); break;
    case Widget::Wheel: SteerWithWheel(target); break;
    case Widget::Tilt: SteerWithTilt(target); break;
    case Widget::None: break;
  }
}

void ControlCanvasHands::SteerWithWheel(float target) {
  engine::ui::RectTransform* image = nullptr;
  if (auto* widget = controls->steering.get()) {
    if (auto* wheel = widget->GetComponent<Steering>()) image = wheel->UI_Element.get();
  }
  if (!image) return;
  if (!wheelHeld_) {
    // Grip the rim on its right-hand side, so that the usual small turns never take the finger
    // over the top or the bottom of the wheel.
    wheelCentre_ = image->ScreenCenter();
    const engine::Vector2 top = image->CanvasToScreenPoint(
        engine::Vector2(image->localToCanvasMatrix() * engine::Vector4(image->rect().center() +
                                                                            engine::Vector2(0.0f, 0.5f * image->rect().height),
                                                                        0.0f, 1.0f)));
    wheelRadius_ = kRimShare * glm::length(top - wheelCentre_);
    if (wheelRadius_ < Steering::kDeadZone * 1.5f) return;
    fingerAngle_ = 90.0f + Steering::wheelAngle;
    engine::InputQueue::TouchDown(kWheelFinger, OnCircle(wheelCentre_, wheelRadius_, fingerAngle_));
    wheelHeld_ = true;
    return;
  }
  const float wanted = target * Steering::maximumSteeringAngle;
  fingerAngle_ += std::clamp(wanted - Steering::wheelAngle, -kFingerStep, kFingerStep);
  engine::InputQueue::TouchMove(kWheelFinger, OnCircle(wheelCentre_, wheelRadius_, fingerAngle_));
}

void ControlCanvasHands::LetGoOfWheel() {
  if (!wheelHeld_) return;
  engine::InputQueue::TouchUp(kWheelFinger, OnCircle(wheelCentre_, wheelRadius_, fingerAngle_));
  wheelHeld_ = false;
}

void ControlCanvasHands::SteerWithTilt(float target) {
  const float now = input ? input->steer : 0.0f;
  float factor = 0.0625f;
  if (auto* tilt = controls->tilt ? controls->tilt->GetComponent<TiltControl>() : nullptr) {
    factor = std::max(tilt->LowPassFilterFactor, 1e-3f);
  }
  // The filter moves by `factor` of the gap each frame: lean as far as lands on the target at
  // once, within what a device can lean.
  const float lean = std::clamp(now + (target - now) / factor, -kMostLean, kMostLean);
  engine::InputQueue::Acceleration({lean, 0.0f, -std::sqrt(1.0f - lean * lean)});
}

void ControlCanvasHands::ReleaseAll() {
  for (auto* button : {gas.get(), brake.get(), handbrake.get(), left.get(), right.get()}) HoldButton(button, false);
  LetGoOfWheel();
}

}  // namespace game::autopilot
