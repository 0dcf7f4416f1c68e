#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class RectTransform;

// A value between minValue and maxValue chosen by pressing or dragging along the slider.
//
// The handle moves inside its parent (the handle slide area) and the fill stretches inside its
// parent (the fill area): the slider sets fillRect's anchors to span 0..value and the handle's
// anchors to sit at value, so the drawn layout follows the value. A press away from the handle
// jumps the value to the pointer; a press on the handle keeps the grip offset while dragging.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Event<float> onValueChanged;

  // The value, clamped to the range and rounded when wholeNumbers.
  float value() const;
  // Clamps (and rounds), then raises onValueChanged when the value changed.
  void setValue(float v);
  void SetValueWithoutNotify(float v);
  // The value as a fraction 0..1 of the range (0 for an empty range).
  float normalizedValue() const;
  void setNormalizedValue(float fraction);

  void Awake() override;
  void LateUpdate() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

  // Places fill and handle for the current value (done at every change and every frame).
  void UpdateVisuals();

 private:
  void Set(float v, bool notify);
  float ClampValue(float v) const;
  // The area a pointer moves the value over: the handle's parent, else the fill's parent, else
  // the slider itself.
  RectTransform* TrackRect() const;
  void UpdateFromPointer(const Vector2& screenPoint);
  int Axis() const;
  bool Reversed() const;

  float value_ = 0.0f;
  Vector2 gripOffset_{0, 0};  // in track units
};

}  // namespace engine::ui
