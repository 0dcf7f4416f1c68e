#include "engine/ui/rect_transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_item.h"

namespace engine::ui {

namespace {

Vector2 AnchorReferenceIn(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) {
  return parentRect.min() + parentRect.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

}  // namespace

RectTransform* RectTransform::parentRectTransform() const { return dynamic_cast<RectTransform*>(parent()); }

Canvas* RectTransform::DrivingRootCanvas() const {
  Canvas* canvas = drivingCanvas_.get();
  return canvas && canvas->isRootCanvas() ? canvas : nullptr;
}

Canvas* RectTransform::rootCanvas() const {
  Canvas* found = nullptr;
  for (const RectTransform* t = this; t; t = t->parentRectTransform()) {
    if (Canvas* c = t->drivingCanvas_.get()) found = c;
  }
  return found;
}

// ---- geometry --------------------------------------------------------------------------------

Rect RectTransform::ParentRect() const {
  RectTransform* p = parentRectTransform();
  return p ? p->rect() : Rect{};
}

Vector2 RectTransform::parentSize() const { return ParentRect().size(); }

Rect RectTransform::RectIn(const Rect& parentRect) const {
  Vector2 size;
  if (Canvas* canvas = DrivingRootCanvas()) {
    size = canvas->size();
  } else {
    size = parentRect.size() * (anchorMax - anchorMin) + sizeDelta_;
  }
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

Vector2 RectTransform::LocalOriginIn(const Rect& parentRect) const {
  if (Canvas* canvas = DrivingRootCanvas()) return pivot * canvas->size();  // bottom-left at 0
  AdoptExternalMove(parentRect);
  return AnchorReferenceIn(parentRect, anchorMin, anchorMax, pivot) + anchoredPosition_;
}

Vector2 RectTransform::LocalOrigin() const { return LocalOriginIn(ParentRect()); }

void RectTransform::AdoptExternalMove(const Rect& parentRect) const {
  Vector3 local = localPosition();
  if (local == writtenLocalPosition_) return;
  // Someone moved the Transform directly: the anchored position follows it.
  anchoredPosition_ = Vector2(local) - AnchorReferenceIn(parentRect, anchorMin, anchorMax, pivot);
  writtenLocalPosition_ = local;
}

void RectTransform::WriteLocalPosition(const Vector2& origin) {
  Vector3 local(origin, localPosition().z);
  setLocalPosition(local);
  writtenLocalPosition_ = local;
}

void RectTransform::SyncTransformIn(const Rect& parentRect) { WriteLocalPosition(LocalOriginIn(parentRect)); }

void RectTransform::SyncTransform() { SyncTransformIn(ParentRect()); }

// ---- anchored values -------------------------------------------------------------------------

Vector2 RectTransform::anchoredPosition() const {
  if (!DrivingRootCanvas()) AdoptExternalMove(ParentRect());
  return anchoredPosition_;
}

void RectTransform::setAnchoredPosition(const Vector2& position) {
  Rect parentRect = ParentRect();
  AdoptExternalMove(parentRect);
  anchoredPosition_ = position;
  SyncTransformIn(parentRect);
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot; }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2(1.0f) - pivot); }

void RectTransform::setOffsetMin(const Vector2& offset) {
  Vector2 change = offset - offsetMin();
  sizeDelta_ -= change;
  setAnchoredPosition(anchoredPosition() + change * (Vector2(1.0f) - pivot));
}

void RectTransform::setOffsetMax(const Vector2& offset) {
  Vector2 change = offset - offsetMax();
  sizeDelta_ += change;
  setAnchoredPosition(anchoredPosition() + change * pivot);
}

void RectTransform::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta_ = {0, 0};
  setAnchoredPosition({0, 0});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  if (axis < 0 || axis > 1) return;
  sizeDelta_[axis] = size - parentSize()[axis] * (anchorMax[axis] - anchorMin[axis]);
}

// ---- spaces ----------------------------------------------------------------------------------

Matrix4 RectTransform::LocalMatrix(const Vector2& origin) const {
  Matrix4 m = glm::translate(Matrix4(1.0f), Vector3(origin, 0.0f));
  if (DrivingRootCanvas()) return m;  // a root canvas is never turned or scaled
  Quaternion rotation = localRotation();
  Vector3 scale = localScale();
  if (rotation == Quaternion(1, 0, 0, 0) && scale == Vector3(1.0f)) return m;  // most elements
  return m * glm::mat4_cast(rotation) * glm::scale(Matrix4(1.0f), scale);
}

Matrix4 RectTransform::localToCanvasMatrix() const {
  Matrix4 own = LocalMatrix(LocalOrigin());
  if (DrivingRootCanvas()) return own;
  RectTransform* p = parentRectTransform();
  return p ? p->localToCanvasMatrix() * own : own;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
          Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  Matrix4 m = localToCanvasMatrix();
  for (Vector3& c : corners) c = Vector3(m * Vector4(c, 1.0f));
  return corners;
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
  std::array<Vector3, 4> found = GetWorldCorners();
  for (int i = 0; i < 4; ++i) corners[i] = found[static_cast<std::size_t>(i)];
}

Vector2 RectTransform::CanvasToScreenPoint(const Vector2& canvasPoint) const {
  Canvas* canvas = rootCanvas();
  return canvas ? canvas->CanvasToScreenPoint(canvasPoint) : canvasPoint;
}

Vector2 RectTransform::ScreenToCanvasPoint(const Vector2& screenPoint) const {
  Canvas* canvas = rootCanvas();
  return canvas ? canvas->ScreenToCanvasPoint(screenPoint) : screenPoint;
}

std::optional<Vector2> RectTransform::ScreenToLocalPoint(const Vector2& screenPoint) const {
  return CanvasToLocal(localToCanvasMatrix(), ScreenToCanvasPoint(screenPoint));
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint) const {
  std::optional<Vector2> local = ScreenToLocalPoint(screenPoint);
  return local && rect().Contains(*local);
}

Vector2 RectTransform::ScreenCenter() const {
  Vector4 centre = localToCanvasMatrix() * Vector4(rect().center(), 0.0f, 1.0f);
  return CanvasToScreenPoint(Vector2(centre));
}

}  // namespace engine::ui
