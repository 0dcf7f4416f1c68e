#pragma once

#include "engine/core/component.h"

namespace game {

// Spins its object about the up axis, a full turn every 2.5 s, for as long as the object lives
// (pickups, trophies, display props).
class Rotate : public engine::Component {
 public:
  static constexpr float kTurnSeconds = 2.5f;

  void Start() override;
};

}  // namespace game
