#include "content/theme/shape_painter.h"

#include <algorithm>
#include <cmath>

namespace content::theme {

using engine::Color;
using engine::Vector2;

float RoundedBoxDistance(Vector2 p, Vector2 center, Vector2 halfSize, float radius) {
  radius = std::clamp(radius, 0.0f, std::min(halfSize.x, halfSize.y));
  const Vector2 q = glm::abs(p - center) - halfSize + Vector2(radius);
  return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float CircleDistance(Vector2 p, Vector2 center, float radius) { return glm::length(p - center) - radius; }

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float lengthSquared = glm::dot(ab, ab);
  const float t = lengthSquared > 0 ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

float Coverage(float signedDistance) { return std::clamp(0.5f - signedDistance, 0.0f, 1.0f); }

float SmoothStep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

Color Mix(const Color& a, const Color& b, float t) { return engine::Lerp(a, b, engine::mathf::Clamp01(t)); }

engine::Rgba8 ToRgba8(const Color& c) {
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(engine::mathf::Clamp01(v) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Color Over(const Color& top, const Color& bottom) {
  const float a = top.a + bottom.a * (1 - top.a);
  if (a <= 0) return Color::Clear();
  auto channel = [&](float t, float b) { return (t * top.a + b * bottom.a * (1 - top.a)) / a; };
  return {channel(top.r, bottom.r), channel(top.g, bottom.g), channel(top.b, bottom.b), a};
}

void PaintPixels(engine::Image& image, const std::function<Color(Vector2)>& shade) {
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      image.Set(x, y, ToRgba8(shade({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f})));
    }
  }
}

void PaintSupersampled(engine::Image& image, int samples, const std::function<Color(Vector2)>& shade) {
  samples = std::max(samples, 1);
  const float step = 1.0f / static_cast<float>(samples);
  const float weight = step * step;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          const Color c = shade({static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) * step,
                                 static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) * step});
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      }
      const Color average = a > 0 ? Color{r / a, g / a, b / a, a * weight} : Color::Clear();
      image.Set(x, y, ToRgba8(average));
    }
  }
}

}  // namespace content::theme
