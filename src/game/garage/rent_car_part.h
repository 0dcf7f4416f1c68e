#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

// A part lent to the player (the garage selects it as if owned): its kind (a CarParts value)
// and index.
struct RentPart {
  RentPart(int type, int index) : type(type), index(index) {}
  int type;
  int index;
};

// The parts lent to the player in this scene. Nothing in the game lends parts yet; the garage
// reads the list when it decides whether a part may be selected without buying it.
class RentCarPart : public engine::Component {
 public:
  static inline engine::Ref<RentCarPart> instance;
  std::vector<RentPart> list;

  void Awake() override;
};

}  // namespace game
