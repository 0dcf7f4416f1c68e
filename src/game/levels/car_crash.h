#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

// Added to the player's car when a parking or slalom level starts: every new contact of the car
// with an object tagged as an obstacle raises OnCarCrash.
class CarCrash : public engine::Component {
 public:
  static inline engine::Event<> OnCarCrash;

  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
