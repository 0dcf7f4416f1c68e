#include "engine/render/render_types.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine {

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  int left = std::max(a.x, b.x);
  int top = std::max(a.y, b.y);
  int right = std::min(a.x + a.width, b.x + b.width);
  int bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

glm::vec3 LightTravelDirection(const Lighting& lighting) {
  float length = glm::length(lighting.direction);
  return length > 0.0f ? lighting.direction / length : glm::vec3(0.0f, -1.0f, 0.0f);
}

}  // namespace engine
