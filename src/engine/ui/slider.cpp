#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine::ui {

float Slider::ClampValue(float v) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = mathf::Clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::value() const { return ClampValue(value_); }

void Slider::setValue(float v) { Set(v, true); }

void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  float next = ClampValue(v);
  bool changed = next != value();
  value_ = next;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(next);
}

float Slider::normalizedValue() const {
  if (mathf::Approximately(minValue, maxValue)) return 0.0f;
  return mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::setNormalizedValue(float fraction) { setValue(mathf::Lerp(minValue, maxValue, fraction)); }

int Slider::Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }

bool Slider::Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

void Slider::Awake() {
  Selectable::Awake();
  UpdateVisuals();
}

void Slider::LateUpdate() {
  Selectable::LateUpdate();
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  int axis = Axis();
  float n = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin[axis] = Reversed() ? 1.0f - n : 0.0f;
    fill->anchorMax[axis] = Reversed() ? 1.0f : n;
  }
  if (RectTransform* handle = handleRect.get()) {
    handle->anchorMin[axis] = handle->anchorMax[axis] = Reversed() ? 1.0f - n : n;
  }
}

RectTransform* Slider::TrackRect() const {
  if (handleRect && handleRect->parentRectTransform()) return handleRect->parentRectTransform();
  if (fillRect && fillRect->parentRectTransform()) return fillRect->parentRectTransform();
  return dynamic_cast<RectTransform*>(transform());
}

void Slider::UpdateFromPointer(const Vector2& screenPoint) {
  RectTransform* track = TrackRect();
  if (!track) return;
  std::optional<Vector2> local = track->ScreenToLocalPoint(screenPoint);
  Rect r = track->rect();
  int axis = Axis();
  if (!local || r.size()[axis] <= 0) return;
  float fraction = mathf::Clamp01(((*local - gripOffset_)[axis] - r.min()[axis]) / r.size()[axis]);
  setNormalizedValue(Reversed() ? 1.0f - fraction : fraction);
}

void Slider::OnPointerDown(PointerEventData& data) {
  if (!BeginPress(data)) return;
  gripOffset_ = {0, 0};
  RectTransform* track = TrackRect();
  RectTransform* handle = handleRect.get();
  if (track && handle && handle->ContainsScreenPoint(data.pressPosition)) {
    // Grabbing the handle keeps it under the finger where it was taken.
    std::optional<Vector2> press = track->ScreenToLocalPoint(data.pressPosition);
    std::optional<Vector2> centre = track->ScreenToLocalPoint(handle->ScreenCenter());
    if (press && centre) gripOffset_ = *press - *centre;
    return;
  }
  UpdateFromPointer(data.pressPosition);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& data) {
  if (IsInteractable()) UpdateFromPointer(data.position);
}

}  // namespace engine::ui
