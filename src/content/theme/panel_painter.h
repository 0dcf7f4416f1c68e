#pragma once

#include "content/theme/sliced_picture.h"
#include "engine/core/math.h"

namespace content::theme {

// How a rounded rectangle (a panel, a card, a button) is painted. Sizes are in pixels, which
// are canvas units when the sprite is drawn sliced.
struct PanelStyle {
  // Size of the shape without its shadow margin; sizes too small to slice (0 included) grow to
  // the smallest size that does.
  int width = 0, height = 0;
  float cornerRadius = 24;  // half the height makes a pill
  engine::Color fillTop = engine::Color::White();
  engine::Color fillBottom = engine::Color::White();
  float borderWidth = 0;
  engine::Color border = engine::Color::White();
  // A darker band of this height under the face, which makes the shape look raised.
  float lipHeight = 0;
  engine::Color lip = engine::Color::FromBytes(170, 178, 196);
  // A white sheen over the top of the face, as strong as this alpha.
  float gloss = 0;
  float shadowBlur = 0;
  float shadowOffset = 0;  // downwards
  engine::Color shadow = engine::Color::FromBytes(0, 6, 20, 150);
};

// Paints the shape, anti-aliased, with its shadow inside a transparent margin.
SlicedPicture PaintPanel(const PanelStyle& style);

}  // namespace content::theme
