#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

// The gate sequence of a slalom layout. Only the gate now due is shown, so only its trigger can
// be driven through: gates are taken strictly in order.
class SlalomManager : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> flags;  // the gates, in driving order
  std::int32_t current = 0;                            // index of the gate now shown

  // On the first frame every gate is hidden but gate 0.
  void Start() override;
  // Hides the gate now shown and shows the one after it, if any.
  void NextObject();
};

// On each gate: a collider tagged "Player" entering the gate's trigger hides `thisObj` and tells
// the slalom manager that the gate was passed.
class SlalomTrigger : public engine::Component {
 public:
  engine::Ref<engine::GameObject> thisObj;  // what disappears when the car passes

  void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
