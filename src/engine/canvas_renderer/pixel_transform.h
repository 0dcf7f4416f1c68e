#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace engine::ui {

// From an element's local units to screen pixels (x right, y up from the screen's bottom-left
// corner): the element's placement in its canvas followed by the canvas's pixel scale. Only the
// canvas plane matters for drawing, so this is the 2D affine part of the placement.
struct PixelTransform {
  Vector2 origin{0, 0};  // where local (0, 0) lands
  Vector2 axisX{1, 0};   // the image of one local unit along x
  Vector2 axisY{0, 1};   // the image of one local unit along y

  // `pixelsPerUnit` is the canvas's scale on each axis.
  static PixelTransform FromPlacement(const Matrix4& localToCanvas, Vector2 pixelsPerUnit) {
    PixelTransform t;
    t.axisX = Vector2(localToCanvas[0][0], localToCanvas[0][1]) * pixelsPerUnit;
    t.axisY = Vector2(localToCanvas[1][0], localToCanvas[1][1]) * pixelsPerUnit;
    t.origin = Vector2(localToCanvas[3][0], localToCanvas[3][1]) * pixelsPerUnit;
    return t;
  }

  Vector2 Apply(Vector2 p) const { return origin + axisX * p.x + axisY * p.y; }

  // Pixels per local unit along each local axis.
  float ScaleX() const { return glm::length(axisX); }
  float ScaleY() const { return glm::length(axisY); }
  // The local axes stay on the screen's axes, unmirrored and unrotated.
  bool IsAxisAligned() const {
    constexpr float kEps = 1e-4f;
    return std::abs(axisX.y) < kEps && std::abs(axisY.x) < kEps && axisX.x > 0 && axisY.y > 0;
  }
  // Whether the plane is squashed to a line (nothing to draw).
  bool IsDegenerate() const { return std::abs(axisX.x * axisY.y - axisX.y * axisY.x) < 1e-8f; }
};

}  // namespace engine::ui
