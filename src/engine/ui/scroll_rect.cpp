#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/draw_item.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

// How far content pulled `overStretching` past its bound shows: less and less as it goes on.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0.0f;
  float shown = (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize;
  return overStretching < 0 ? -shown : shown;
}

constexpr float kStopSpeed = 1.0f;  // canvas units per second

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::ContentBounds() const {
  RectTransform* view = ViewRect();
  RectTransform* c = content.get();
  if (!view || !c) return {};
  Matrix4 viewToCanvas = view->localToCanvasMatrix();
  Matrix4 contentToCanvas = c->localToCanvasMatrix();
  Vector2 lo(INFINITY), hi(-INFINITY);
  for (const Vector3& corner : c->GetLocalCorners()) {
    Vector2 inCanvas(contentToCanvas * Vector4(corner, 1.0f));
    Vector2 inView = CanvasToLocal(viewToCanvas, inCanvas).value_or(inCanvas);
    lo = glm::min(lo, inView);
    hi = glm::max(hi, inView);
  }
  // Content smaller than the view counts as the view's size, about the content's pivot.
  Vector2 viewSize = view->rect().size();
  Vector2 size = hi - lo;
  for (int axis = 0; axis < 2; ++axis) {
    float excess = viewSize[axis] - size[axis];
    if (excess <= 0) continue;
    lo[axis] -= excess * c->pivot[axis];
    hi[axis] += excess * (1.0f - c->pivot[axis]);
  }
  return Rect::MinMax(lo, hi);
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
  Vector2 offset(0.0f);
  RectTransform* view = ViewRect();
  if (movementType == MovementType::Unrestricted || !view || !content) return offset;
  Rect bounds = ContentBounds();
  Rect viewBounds = view->rect();
  bool enabled[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabled[axis]) continue;
    float lo = bounds.min()[axis] + delta[axis];
    float hi = bounds.max()[axis] + delta[axis];
    float gapLow = viewBounds.min()[axis] - lo;   // negative: a gap shows at the low edge
    float gapHigh = viewBounds.max()[axis] - hi;  // positive: a gap shows at the high edge
    if (gapLow < -0.001f) {
      offset[axis] = gapLow;
    } else if (gapHigh > 0.001f) {
      offset[axis] = gapHigh;
    }
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  Vector2 current = c->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position == current) return;
  c->setAnchoredPosition(position);
  onValueChanged.Invoke(normalizedPosition());
}

std::optional<Vector2> ScrollRect::ViewLocal(const Vector2& screenPoint) const {
  RectTransform* view = ViewRect();
  return view ? view->ScreenToLocalPoint(screenPoint) : std::nullopt;
}

Vector2 ScrollRect::normalizedPosition() const {
  RectTransform* view = ViewRect();
  if (!view || !content) return {0, 0};
  Rect bounds = ContentBounds();
  Rect viewBounds = view->rect();
  Vector2 result;
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = bounds.size()[axis] - viewBounds.size()[axis];
    float past = viewBounds.min()[axis] - bounds.min()[axis];
    result[axis] = hidden <= 0.001f ? (past > 0.001f ? 1.0f : 0.0f) : past / hidden;
  }
  return result;
}

void ScrollRect::setNormalizedPosition(const Vector2& position) {
  RectTransform* view = ViewRect();
  RectTransform* c = content.get();
  if (!view || !c) return;
  Rect bounds = ContentBounds();
  Rect viewBounds = view->rect();
  Vector2 anchored = c->anchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = bounds.size()[axis] - viewBounds.size()[axis];
    float wantedMin = viewBounds.min()[axis] - position[axis] * hidden;
    anchored[axis] += wantedMin - bounds.min()[axis];
  }
  velocity = {0, 0};
  SetContentPosition(anchored);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  std::optional<Vector2> local = ViewLocal(data.position);
  if (!content || !local) return;
  pointerStartLocal_ = *local;
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  std::optional<Vector2> local = ViewLocal(data.position);
  RectTransform* view = ViewRect();
  if (!dragging_ || !content || !local || !view) return;
  Vector2 position = contentStartPosition_ + (*local - pointerStartLocal_);
  Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    Vector2 viewSize = view->rect().size();
    for (int axis = 0; axis < 2; ++axis) {
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!content) return;
  Vector2 delta = data.scrollDelta;
  delta.y = -delta.y;  // the wheel turned away from the user brings the top of the content in
  if (vertical && !horizontal) {
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
  SetContentPosition(position);
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity = {0, 0};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  float dt = Time::unscaledDeltaTime;
  if (!c || dt <= 0) return;
  Vector2 offset = CalculateOffset({0, 0});
  if (!dragging_ && (offset != Vector2(0.0f) || velocity != Vector2(0.0f))) {
    Vector2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity[axis];
        position[axis] = mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
        velocity[axis] = std::abs(speed) < kStopSpeed ? 0.0f : speed;
      } else if (inertia) {
        velocity[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity[axis]) < kStopSpeed) velocity[axis] = 0;
        position[axis] += velocity[axis] * dt;
      } else {
        velocity[axis] = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      Vector2 over = CalculateOffset(position - c->anchoredPosition());
      position += over;
      for (int axis = 0; axis < 2; ++axis) {
        if (over[axis] != 0) velocity[axis] = 0;  // content stops at its bound
      }
    }
    SetContentPosition(position);
  }
  if (dragging_ && inertia) {
    Vector2 moved = (c->anchoredPosition() - previousPosition_) / dt;
    velocity = glm::mix(velocity, moved, mathf::Clamp01(dt * 10.0f));
  }
  previousPosition_ = c->anchoredPosition();
}

}  // namespace engine::ui
