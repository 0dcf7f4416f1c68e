#pragma once

#include <cmath>
#include <optional>

#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace engine::ui {

class Graphic;

// One graphic as a canvas draws it.
struct DrawItem {
  Graphic* graphic = nullptr;
  // From the graphic's local units (relative to its pivot) to canvas units.
  Matrix4 localToCanvas{1.0f};
  // The graphic's rectangle in its local units.
  Rect rect;
  // color x tint, with the alpha of the canvas groups above multiplied in.
  Color color;
  // Pointers hit this item (raycast target, and no canvas group above blocks raycasts).
  bool raycastable = true;
  // When clipped, only the part inside clipRect (canvas units) is drawn and hit.
  bool clipped = false;
  Rect clipRect;
};

// A canvas point in the local units of a placement (the inverse of localToCanvas in the canvas
// plane); nothing when the placement squashes the plane to a line.
inline std::optional<Vector2> CanvasToLocal(const Matrix4& localToCanvas, const Vector2& canvasPoint) {
  float a = localToCanvas[0][0], b = localToCanvas[0][1];  // image of the local x axis
  float c = localToCanvas[1][0], d = localToCanvas[1][1];  // image of the local y axis
  float det = a * d - b * c;
  if (std::abs(det) < 1e-12f) return std::nullopt;
  Vector2 p = canvasPoint - Vector2(localToCanvas[3][0], localToCanvas[3][1]);
  return Vector2((d * p.x - c * p.y) / det, (a * p.y - b * p.x) / det);
}

}  // namespace engine::ui
