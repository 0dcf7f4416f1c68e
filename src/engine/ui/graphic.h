#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace engine::ui {

class Canvas;
class RectTransform;

// Base of everything a canvas draws. The element's rectangle is its RectTransform's rect; the
// colour multiplies the picture (or is the panel colour when there is none).
class Graphic : public Component {
 public:
  Color color = Color::White();
  // Whether pointers hit this element (and stop at it).
  bool raycastTarget = true;
  // A multiplier a selectable (button, toggle, slider) sets on its target graphic to show its
  // pressed or disabled state. The drawn colour is color x tint x the canvas groups' alpha.
  Color tint = Color::White();

  // The element's RectTransform; null when the object was made with a plain Transform.
  RectTransform* rectTransform() const;
  // The root canvas that draws this graphic, or null.
  Canvas* canvas() const;

  // Whether a point in the element's local units (relative to its pivot) hits it, given the
  // element's rectangle. Anywhere in the rectangle by default.
  virtual bool RaycastLocal(const Vector2& localPoint, const Rect& rect) const { return rect.Contains(localPoint); }
};

}  // namespace engine::ui
