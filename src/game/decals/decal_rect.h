#pragma once

#include "engine/core/math.h"

namespace game {

// A rectangle of the car body texture in texture units (0 to 1 across the whole texture),
// measured from the texture's top-left corner: x, y is the top-left corner, x grows to the right
// and y downwards.
struct DecalRect {
  float x = 0, y = 0, width = 0, height = 0;

  engine::Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool operator==(const DecalRect&) const = default;
};

}  // namespace game
