#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/scene/material.h"
#include "game/garage/car_label.h"

namespace game {

// The garage display car's parts, filled in by the scene author and read by the garage: where
// the wheels and the spoiler go, the swappable part objects, the doors, the plate and window
// texts, the boot and grill variants and the shared materials of paint, windows and body.
class MenuCar : public engine::Component {
 public:
  template <class T>
  using Ref = engine::Ref<T>;
  using Material = std::shared_ptr<engine::Material>;

  // The objects carrying the car's wheel colliders: 0 and 1 the front pair, 2 and 3 the rear
  // pair, the right-hand wheel of each pair first (so the garage's camber leans the same way as
  // the level car's).
  std::vector<Ref<engine::GameObject>> wc;
  // Wheel mount points: front right, front left, rear right, rear left.
  Ref<engine::Transform> FR;
  Ref<engine::Transform> FL;
  Ref<engine::Transform> RR;
  Ref<engine::Transform> RL;
  Ref<engine::Transform> spoiler;  // spoiler mount point

  Ref<engine::GameObject> sticker;
  Ref<engine::GameObject> exhaust;
  Ref<engine::GameObject> baggage;
  Ref<engine::GameObject> hood;

  Ref<engine::Transform> doorL;
  Ref<engine::Transform> doolR;

  // The texts printed on the car: front and rear plates (either may be missing), rear window.
  Ref<CarLabel> plateTextF;
  Ref<CarLabel> plateTextB;
  Ref<CarLabel> windowText;

  // Boot variants.
  Ref<engine::GameObject> baggageDoor1;
  Ref<engine::GameObject> baggageDoor2;
  Ref<engine::GameObject> baggageInside1;
  Ref<engine::GameObject> baggageInside2;

  Ref<engine::GameObject> grill0;
  Ref<engine::GameObject> grill1;

  Material carPaintMat;
  Material windowMat;
  Material carBodyMat;

  int carPaintIndex = 0;
  int rimIndex = 0;
};

}  // namespace game
