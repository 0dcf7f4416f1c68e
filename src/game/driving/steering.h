#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "game/driving/car_input.h"

namespace game {

// The on-screen steering wheel. Pressing and dragging the wheel image turns it: the angle
// between the screen's up direction and the pointer (seen from the wheel's centre) changes the
// wheel angle, clockwise on screen being positive on both halves of the wheel. The wheel stops at
// +-200 degrees; released, it returns to the centre at wheelReleasedSpeed and stops exactly there.
// Each frame the image turns with the wheel and steer = wheelAngle / 200.
class Steering : public engine::Component {
 public:
  static constexpr float maximumSteeringAngle = 200.0f;
  // Pointer moves closer than this to the centre update the reference angle but do not turn.
  static constexpr float kDeadZone = 20.0f;

  static inline float wheelAngle = 0.0f;  // degrees, shared by every wheel, survives scene changes

  float wheelReleasedSpeed = 200.0f;  // degrees per second
  float wheelPrevAngle = 0.0f;
  bool wheelBeingHeld = false;
  engine::Vector2 centerPoint{0.0f, 0.0f};  // screen pixels
  engine::Ref<engine::ui::RectTransform> UI_Element;
  engine::Ref<CarInput> input;

  static float GetAngle() { return wheelAngle; }
  static float ClampedValue() { return wheelAngle; }
  static void SetClampedValue(float value) { wheelAngle = value; }
  static float GetClampedValue() { return wheelAngle / maximumSteeringAngle; }

  // Unsigned angle (0..180 degrees) between the screen's up direction and p - centre.
  static float AngleOf(engine::Vector2 p, engine::Vector2 centre);
  // Moves the (static) wheel angle towards 0 by speed x dt without passing it.
  static void ReturnToCentre(float speed, float dt);

  void PressAt(engine::Vector2 p);
  void DragTo(engine::Vector2 p);
  void ReleaseAt(engine::Vector2 p);

  void Start() override;
  void Update() override;

 private:
  void PressEvent(engine::ui::PointerEventData& data) { PressAt(data.position); }
  void DragEvent(engine::ui::PointerEventData& data) { DragTo(data.position); }
  void ReleaseEvent(engine::ui::PointerEventData& data) { ReleaseAt(data.position); }
};

}  // namespace game
