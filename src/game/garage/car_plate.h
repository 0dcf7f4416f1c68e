#pragma once

#include <string>

#include "engine/core/component.h"

namespace game {

// On a number plate's text (a CarLabel on the same object): when it starts it shows the plate
// text stored for `carIndex` ("plate" and the index), or "Marvek" when none was ever stored. An
// empty stored text (the plate was removed in the garage) shows an empty plate.
class CarPlate : public engine::Component {
 public:
  int carIndex = 0;
  void Start() override;
};

// On a text of the car (a CarLabel on the same object), such as the rear-window text: when it
// starts it shows the text stored under `key`, or hides its object when nothing is stored.
class CarText : public engine::Component {
 public:
  std::string key;
  void Start() override;
};

}  // namespace game
