#pragma once

#include "engine/platform/image.h"

namespace content::theme {

// White symbols on a transparent square of `size` pixels, anti-aliased, to be tinted.

// A filled disc touching the square's edges.
engine::Image PaintCircle(int size = 128);
// A circle outline of the given stroke width (0: filled).
engine::Image PaintRing(int size = 128, float strokeWidth = 8);
// A bold tick with rounded ends.
engine::Image PaintCheckMark(int size = 96);
// A padlock: a rounded body with a key hole cut out and a shackle on top.
engine::Image PaintLock(int size = 96);

}  // namespace content::theme
