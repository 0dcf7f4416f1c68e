#pragma once

#include "engine/core/math.h"
#include "engine/platform/image.h"

namespace content::theme {

// A painted picture meant to be drawn 9-sliced.
struct SlicedPicture {
  engine::Image image;
  // Pixels at each side kept unscaled when the picture is stretched: left, bottom, right, top
  // (the order of a UI sprite's border).
  engine::Vector4 border{0, 0, 0, 0};
  // Transparent margin around the visible shape that only its drop shadow uses, in the same
  // order: a layout grows the element's rectangle by it so the shape keeps its size.
  engine::Vector4 padding{0, 0, 0, 0};
};

}  // namespace content::theme
