#pragma once

#include "engine/core/component.h"

namespace game {

// The two trigger volumes of a parking bay, one where the car's front must be and one where its
// back must be. A collider tagged "Player" entering sets the parking manager's flag, any such
// collider leaving clears it.
class TriggerFront : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};

class TriggerBack : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace game
