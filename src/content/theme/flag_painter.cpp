#include "content/theme/flag_painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/theme/shape_painter.h"

namespace content::theme {

using engine::Color;
using engine::Vector2;

namespace {

constexpr int kSamples = 3;  // 3 x 3 samples per pixel
constexpr float kCornerRadius = 0.09f;  // of the height

// Paints a flag from a function of the position in flag units (0..unitsWide across, 0..unitsHigh
// down), with rounded corners.
template <class Shade>
engine::Image PaintFlag(int height, float unitsWide, float unitsHigh, Shade shade) {
  height = std::max(height, 8);
  const int width = static_cast<int>(std::lround(static_cast<float>(height) * unitsWide / unitsHigh));
  engine::Image image(width, height);
  const float scale = unitsHigh / static_cast<float>(height);
  const Vector2 half(static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f);
  const float radius = kCornerRadius * static_cast<float>(height);
  PaintSupersampled(image, kSamples, [&](Vector2 p) {
    if (RoundedBoxDistance(p, half, half, radius) > 0) return Color::Clear();
    return shade(p * scale);
  });
  return image;
}

bool InsidePolygon(Vector2 p, const Vector2* points, int count) {
  bool inside = false;
  for (int i = 0, j = count - 1; i < count; j = i++) {
    const Vector2 a = points[i], b = points[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// A five-pointed star with one point in the direction `pointAngle` (radians, y down).
std::array<Vector2, 10> StarPoints(Vector2 center, float radius, float pointAngle) {
  // The inner corners of a regular star lie where its edges cross.
  const float inner = radius * std::cos(2 * engine::mathf::Pi / 5) / std::cos(engine::mathf::Pi / 5);
  std::array<Vector2, 10> points;
  for (int k = 0; k < 10; ++k) {
    const float angle = pointAngle + static_cast<float>(k) * engine::mathf::Pi / 5;
    const float r = k % 2 == 0 ? radius : inner;
    points[static_cast<std::size_t>(k)] = center + r * Vector2(std::cos(angle), std::sin(angle));
  }
  return points;
}

}  // namespace

engine::Image PaintEnglishFlag(int height) {
  // Constructed on a 60 x 30 grid.
  const float root5 = std::sqrt(5.0f);
  return PaintFlag(height, 60, 30, [root5](Vector2 p) {
    const float x = p.x, y = p.y;
    const bool cross = std::abs(x - 30) < 3 || std::abs(y - 15) < 3;
    const bool crossBorder = std::abs(x - 30) < 5 || std::abs(y - 15) < 5;
    if (cross) return flag_colors::kUnionRed;
    if (crossBorder) return Color::White();
    // Signed distances to the diagonal from the top-left corner and to the one from the
    // top-right corner.
    const float down = (x - 2 * y) / root5;
    const float up = (x + 2 * y - 60) / root5;
    const bool left = x < 30, top = y < 15;
    // St Patrick's saltire runs beside the centre line of St Andrew's, turned like a pinwheel:
    // below it in the upper hoist quarter, above it in the upper fly quarter, and so on.
    const float diagonal = left == top ? down : up;
    const bool redSide = top ? diagonal < 0 : diagonal > 0;
    if (redSide && std::abs(diagonal) < 2) return flag_colors::kUnionRed;
    if (std::abs(down) < 3 || std::abs(up) < 3) return Color::White();
    return flag_colors::kUnionBlue;
  });
}

engine::Image PaintTurkishFlag(int height) {
  // In units of the hoist width G.
  const Vector2 outer(0.5f, 0.5f), inner(0.5f + 1.0f / 16, 0.5f);
  const float outerRadius = 0.25f, innerRadius = 0.2f;
  const float starRadius = 0.125f;
  const Vector2 starCenter(inner.x - innerRadius + 1.0f / 3 + starRadius, 0.5f);
  const auto star = StarPoints(starCenter, starRadius, engine::mathf::Pi);
  return PaintFlag(height, 1.5f, 1, [=](Vector2 p) {
    const bool crescent = glm::length(p - outer) < outerRadius && glm::length(p - inner) >= innerRadius;
    if (crescent || InsidePolygon(p, star.data(), static_cast<int>(star.size()))) return Color::White();
    return flag_colors::kTurkishRed;
  });
}

}  // namespace content::theme
