#include "engine/ui/image.h"

#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine::ui {

Rect Image::DrawingRect(const Rect& rect) const {
  if (!preserveAspect || !sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0 || rect.height <= 0) return rect;
  float spriteRatio = sprite->rect.width / sprite->rect.height;
  Rect r = rect;
  Vector2 pivot = rectTransform() ? rectTransform()->pivot : Vector2(0.5f);
  if (rect.width / rect.height > spriteRatio) {
    r.width = rect.height * spriteRatio;
    r.x += (rect.width - r.width) * pivot.x;
  } else {
    r.height = rect.width / spriteRatio;
    r.y += (rect.height - r.height) * pivot.y;
  }
  return r;
}

namespace {

// Cuts a rectangle to the filled fraction along one axis, from its start or its end.
Rect CutLinear(Rect r, float amount, int axis, bool fromEnd) {
  if (axis == 0) {
    float w = r.width * amount;
    if (fromEnd) r.x += r.width - w;
    r.width = w;
  } else {
    float h = r.height * amount;
    if (fromEnd) r.y += r.height - h;
    r.height = h;
  }
  return r;
}

}  // namespace

Rect Image::FilledRect(const Rect& rect) const {
  Rect r = DrawingRect(rect);
  if (!isLinearFill()) return r;
  int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
  return CutLinear(r, clampedFillAmount(), axis, fillOrigin == 1);
}

Rect Image::FilledUv() const {
  Rect uv(0, 0, 1, 1);
  if (!isLinearFill()) return uv;
  int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
  return CutLinear(uv, clampedFillAmount(), axis, fillOrigin == 1);
}

bool Image::IsFilledAt(const Vector2& localPoint, const Rect& rect) const {
  Rect drawn = DrawingRect(rect);
  if (!drawn.Contains(localPoint)) return false;
  if (type != ImageType::Filled) return true;
  if (isLinearFill()) return FilledRect(rect).Contains(localPoint);
  float amount = clampedFillAmount();
  if (amount >= 1.0f) return true;
  if (amount <= 0.0f) return false;
  static constexpr float kOriginAngle[] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
  Vector2 d = localPoint - drawn.center();
  if (d == Vector2(0.0f)) return true;
  float angle = std::atan2(d.y, d.x) * mathf::Rad2Deg;
  float start = kOriginAngle[mathf::Clamp(fillOrigin, 0, 3)];
  float swept = fillClockwise ? start - angle : angle - start;  // clockwise turns to lower angles
  return mathf::Repeat360(swept) <= amount * 360.0f;
}

bool Image::RaycastLocal(const Vector2& localPoint, const Rect& rect) const {
  if (type != ImageType::Filled) return rect.Contains(localPoint);
  return IsFilledAt(localPoint, rect);
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!sprite || !rt) return;
  rt->SetSizeWithCurrentAnchors(0, sprite->rect.width);
  rt->SetSizeWithCurrentAnchors(1, sprite->rect.height);
}

}  // namespace engine::ui
