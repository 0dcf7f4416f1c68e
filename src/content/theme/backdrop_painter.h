#pragma once

#include "engine/core/math.h"
#include "engine/platform/image.h"

namespace content::theme {

// A vertical gradient through three colours (the middle one at `middleAt`, 0 top .. 1 bottom),
// a narrow picture meant to be stretched over the whole screen.
engine::Image PaintVerticalGradient(const engine::Color& top, const engine::Color& middle, const engine::Color& bottom,
                                    float middleAt = 0.45f, int width = 8, int height = 512);

// A radial darkening towards the edges: transparent in the middle, `edge` in the corners.
engine::Image PaintVignette(const engine::Color& edge, int size = 256);

// A soft round spot of `color` fading to transparent at the rim, for glows behind highlights.
engine::Image PaintGlow(const engine::Color& color, int size = 256);

}  // namespace content::theme
