#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/element_parts.h"
#include "engine/ui/rect.h"

namespace engine::ui {

class Canvas;

// The transform of a UI element: a rectangle placed relative to its parent's rectangle.
//
// The anchors (fractions of the parent's rectangle, 0..1 on each axis) mark a reference area in
// the parent; the element's size is that area's size plus sizeDelta, and its pivot (a fraction of
// its own rectangle) sits at anchoredPosition from the anchors' reference point (the point between
// the anchors chosen by the pivot). Units are canvas units: the root canvas is 1080 units tall
// (see Canvas). Rotation and scale come from the Transform and turn about the pivot.
//
// "UI world space" is the space of the root canvas: x right and y up from its bottom-left corner,
// in canvas units. The anchored values are the authority; the Transform's local position is kept
// in step with them (and a local position written directly through the Transform is adopted).
class RectTransform : public engine::Transform {
 public:
  explicit RectTransform(GameObject* owner) : Transform(owner) {}

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};

  Vector2 anchoredPosition() const;
  void setAnchoredPosition(const Vector2& position);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(const Vector2& size) { sizeDelta_ = size; }
  // The rectangle's lower-left and upper-right corners relative to the lower-left and upper-right
  // anchors (the usual way to inset a stretched element from its parent's edges).
  Vector2 offsetMin() const;
  void setOffsetMin(const Vector2& offset);
  Vector2 offsetMax() const;
  void setOffsetMax(const Vector2& offset);

  void SetAnchors(const Vector2& min, const Vector2& max) {
    anchorMin = min;
    anchorMax = max;
  }
  // Anchors at the parent's corners with no offsets: the element covers its parent exactly.
  void StretchToParent();
  // Sets the size on one axis (0 = x, 1 = y) to `size` units, whatever the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // The rectangle in this element's own units, relative to its pivot.
  Rect rect() const;
  // The parent's rectangle size (a canvas's size for a canvas's direct children); zero for an
  // element without a UI parent.
  Vector2 parentSize() const;
  RectTransform* parentRectTransform() const;
  // The root canvas above (or on) this element, or null.
  Canvas* rootCanvas() const;

  // From this element's local units (relative to its pivot) to UI world space.
  Matrix4 localToCanvasMatrix() const;
  // The four corners in UI world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  void GetWorldCorners(Vector3 (&corners)[4]) const;
  // The four corners in this element's local units, in the same order.
  std::array<Vector3, 4> GetLocalCorners() const;

  // Screen pixels (y up from the bottom-left) of a point in UI world space, through the root
  // canvas's scale; and back. Without a canvas the scale is 1.
  Vector2 CanvasToScreenPoint(const Vector2& canvasPoint) const;
  Vector2 ScreenToCanvasPoint(const Vector2& screenPoint) const;
  // A screen point in this element's local units; nothing when the element is scaled to zero.
  std::optional<Vector2> ScreenToLocalPoint(const Vector2& screenPoint) const;
  bool ContainsScreenPoint(const Vector2& screenPoint) const;
  // The screen position of the rectangle's centre, where a scripted tap lands.
  Vector2 ScreenCenter() const;

  // Writes the Transform's local position from the anchored values (the canvases do this for
  // every element before events and drawing).
  void SyncTransform();

  // The element's graphics, canvas group, mask and layout components.
  const ElementParts& parts() const { return parts_.Refresh(gameObject()); }

 private:
  friend class Canvas;
  friend class CanvasWalker;
  // The same as rect(), LocalOrigin() and SyncTransform() for a known parent rectangle (the
  // canvas walks trees top-down with it).
  Rect RectIn(const Rect& parentRect) const;
  Vector2 LocalOriginIn(const Rect& parentRect) const;
  void SyncTransformIn(const Rect& parentRect);
  // The pivot's position in the parent's local units.
  Vector2 LocalOrigin() const;
  Rect ParentRect() const;
  // The root canvas driving this transform's size, when it is one.
  Canvas* DrivingRootCanvas() const;
  Matrix4 LocalMatrix(const Vector2& origin) const;
  void AdoptExternalMove(const Rect& parentRect) const;
  void WriteLocalPosition(const Vector2& origin);

  Vector2 sizeDelta_{100.0f, 100.0f};
  mutable Vector2 anchoredPosition_{0.0f, 0.0f};
  mutable Vector3 writtenLocalPosition_{0.0f, 0.0f, 0.0f};
  Ref<Canvas> drivingCanvas_;  // set when a Canvas sits on this object
  mutable ElementParts parts_;
};

}  // namespace engine::ui
