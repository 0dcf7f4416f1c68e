#include "content/theme/symbol_painter.h"

#include <algorithm>

#include "content/theme/shape_painter.h"

namespace content::theme {

using engine::Color;
using engine::Vector2;

namespace {

// Paints white wherever a signed-distance function of the position (in units of the square's
// side, 0..1) is negative.
engine::Image PaintWhiteShape(int size, float (*distance)(Vector2)) {
  engine::Image image(std::max(size, 4), std::max(size, 4));
  const float side = static_cast<float>(image.Width());
  PaintPixels(image, [&](Vector2 p) { return Color::White().WithAlpha(Coverage(distance(p / side) * side)); });
  return image;
}

float CheckDistance(Vector2 p) {
  constexpr float kHalfStroke = 0.075f;
  const Vector2 a(0.17f, 0.53f), corner(0.40f, 0.76f), b(0.85f, 0.26f);
  return std::min(SegmentDistance(p, a, corner), SegmentDistance(p, corner, b)) - kHalfStroke;
}

float LockDistance(Vector2 p) {
  const float body = RoundedBoxDistance(p, {0.5f, 0.68f}, {0.34f, 0.27f}, 0.08f);
  // The shackle: the upper half of a ring, with straight legs down into the body.
  constexpr float kRadius = 0.21f, kHalfThickness = 0.055f;
  const Vector2 c(0.5f, 0.37f);
  float shackle = 0;
  if (p.y <= c.y) {
    shackle = std::abs(glm::length(p - c) - kRadius) - kHalfThickness;
  } else {
    const float legs = std::min(SegmentDistance(p, {c.x - kRadius, c.y}, {c.x - kRadius, 0.5f}),
                                SegmentDistance(p, {c.x + kRadius, c.y}, {c.x + kRadius, 0.5f}));
    shackle = legs - kHalfThickness;
  }
  const float hole = std::min(CircleDistance(p, {0.5f, 0.63f}, 0.065f),
                              RoundedBoxDistance(p, {0.5f, 0.72f}, {0.028f, 0.09f}, 0.02f));
  return std::max(std::min(body, shackle), -hole);
}

}  // namespace

engine::Image PaintCircle(int size) { return PaintRing(size, 0); }

engine::Image PaintRing(int size, float strokeWidth) {
  engine::Image image(std::max(size, 4), std::max(size, 4));
  const float half = static_cast<float>(image.Width()) * 0.5f;
  const float outer = half - 0.5f;  // the anti-aliased rim stays inside the picture
  PaintPixels(image, [&](Vector2 p) {
    const float d = CircleDistance(p, {half, half}, outer);
    // A stroke of 0 fills the disc.
    const float ring = strokeWidth > 0 ? std::max(d, -(d + strokeWidth)) : d;
    return Color::White().WithAlpha(Coverage(ring));
  });
  return image;
}

engine::Image PaintCheckMark(int size) { return PaintWhiteShape(size, CheckDistance); }

engine::Image PaintLock(int size) { return PaintWhiteShape(size, LockDistance); }

}  // namespace content::theme
