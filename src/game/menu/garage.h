#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

// Marks the garage's scene object. It carries no data or behaviour, and nothing sets its
// `instance`: the garage's logic lives in Customize.
class Garage : public engine::Component {
 public:
  static inline engine::Ref<Garage> instance;
};

}  // namespace game
