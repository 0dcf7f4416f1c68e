#pragma once

#include "engine/core/math.h"

namespace engine::ui {

// An axis-aligned rectangle: x and y are its minimum corner (bottom-left, y up).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
  static Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  // Edges count as inside, so rectangles that share an edge both claim a point on it.
  bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  // The overlap of two rectangles; an empty (zero-size) rectangle when they do not overlap.
  Rect Intersect(const Rect& o) const {
    Vector2 lo = glm::max(min(), o.min());
    Vector2 hi = glm::max(glm::min(max(), o.max()), lo);
    return MinMax(lo, hi);
  }

  bool operator==(const Rect&) const = default;
};

}  // namespace engine::ui
