#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

// Fits a grid of buttons to tall screens: when it starts, a screen at least twice as tall as it
// is wide (in whole numbers) gets smaller cells, 110 by 80, on the grid layout of its object.
// It logs the ratio, and the new cell size when it changes it.
class SetContentSize : public engine::Component {
 public:
  static constexpr engine::Vector2 kTallCell{110.0f, 80.0f};

  void Start() override;
};

}  // namespace game
