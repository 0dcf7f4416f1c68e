#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

// The money pickup of the free-drive maps, on an object with a trigger volume. From its first
// frame until collected (`once`), the first collider tagged "Player" entering its volume raises
// OnMoneyAdd and hides the pickup; touching it again does nothing.
class MoneyAdd : public engine::Component {
 public:
  static inline engine::Event<> OnMoneyAdd;

  bool once = false;

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
