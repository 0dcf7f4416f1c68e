#pragma once

#include "engine/core/math.h"
#include "engine/platform/image.h"

namespace content::theme {

// Flags for the language button, drawn to their official construction and given slightly
// rounded corners. `height` is in pixels; the width follows the flag's proportions.

// The United Kingdom's Union Flag, 1:2: St George's cross over the saltires of St Andrew and
// St Patrick, the red saltire offset as the flag prescribes.
engine::Image PaintEnglishFlag(int height = 64);
// Turkey's flag, 2:3: a white crescent and star on red, placed by the Turkish flag law (outer
// circle 1/2 of the hoist wide with its centre 1/2 from the hoist, inner circle 2/5 wide 1/16
// further out, star in a circle 1/4 wide, 1/3 beyond the inner circle, one point to the hoist).
engine::Image PaintTurkishFlag(int height = 64);

namespace flag_colors {
inline constexpr engine::Color kTurkishRed = engine::Color::FromBytes(227, 10, 23);
inline constexpr engine::Color kUnionBlue = engine::Color::FromBytes(1, 33, 105);
inline constexpr engine::Color kUnionRed = engine::Color::FromBytes(200, 16, 46);
}  // namespace flag_colors

}  // namespace content::theme
