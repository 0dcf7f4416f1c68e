#pragma once

#include "engine/core/component.h"

namespace engine::ui {

// Clips everything beneath to this element's rectangle (its bounding box in canvas units when
// rotated), for drawing and for pointer hits. A scroll view's viewport carries one.
class RectMask2D : public Component {};

}  // namespace engine::ui
