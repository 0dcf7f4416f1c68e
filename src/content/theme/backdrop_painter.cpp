#include "content/theme/backdrop_painter.h"

#include <algorithm>

#include "content/theme/shape_painter.h"

namespace content::theme {

using engine::Color;
using engine::Vector2;

namespace {

// Distance from the picture's centre: 0 there, 1 at the middle of an edge.
float RadialDistance(Vector2 p, int size) {
  const float half = static_cast<float>(size) * 0.5f;
  return glm::length((p - Vector2(half)) / half);
}

}  // namespace

engine::Image PaintVerticalGradient(const Color& top, const Color& middle, const Color& bottom, float middleAt,
                                    int width, int height) {
  engine::Image image(std::max(width, 1), std::max(height, 2));
  const float m = std::clamp(middleAt, 0.01f, 0.99f);
  PaintPixels(image, [&](Vector2 p) {
    const float t = p.y / static_cast<float>(image.Height());
    // Smooth steps on either side keep the middle colour from showing as a crease.
    return t < m ? Mix(top, middle, SmoothStep(0, 1, t / m)) : Mix(middle, bottom, SmoothStep(0, 1, (t - m) / (1 - m)));
  });
  return image;
}

engine::Image PaintVignette(const Color& edge, int size) {
  engine::Image image(std::max(size, 2), std::max(size, 2));
  PaintPixels(image, [&](Vector2 p) {
    const float r = RadialDistance(p, image.Width()) / 1.41421356f;  // 1 in the corners
    const float strength = SmoothStep(0.35f, 1.0f, r);
    return edge.WithAlpha(edge.a * strength * strength);
  });
  return image;
}

engine::Image PaintGlow(const Color& color, int size) {
  engine::Image image(std::max(size, 2), std::max(size, 2));
  PaintPixels(image, [&](Vector2 p) {
    const float fade = 1 - std::clamp(RadialDistance(p, image.Width()), 0.0f, 1.0f);
    return color.WithAlpha(color.a * fade * fade);
  });
  return image;
}

}  // namespace content::theme
