#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/data/enums.h"

namespace engine {
class Camera;
}

namespace game {

// Switches the menu between its painted scenery and the garage's showroom: while any of the
// garage's screens is up, the showroom (its lights, floor, walls and the car) and the garage
// camera are on and the painted scenery is off; otherwise the other way round. The first time
// the garage comes up it asks the garage to get ready (build its pools).
class GarageView : public engine::Component {
 public:
  template <class T>
  using Ref = engine::Ref<T>;

  Ref<engine::GameObject> scenery;  // the main menu's painted backdrop
  // The garage's screens: while one of them is up the garage's showroom and camera are shown.
  std::vector<Ref<engine::GameObject>> screens;

  void Start() override;
  void LateUpdate() override;

  bool inGarage() const { return inGarage_; }

 private:
  void Apply(bool inGarage);

  bool inGarage_ = false;
};

// One part button's marks: the price while the part is not owned, a tick once it is, and a
// frame around the button while the part is the car's selection (or previewed on it).
class PartButtonState : public engine::Component {
 public:
  template <class T>
  using Ref = engine::Ref<T>;

  int kind = 0;  // a CarParts value
  int index = 0;
  Ref<engine::GameObject> price;
  Ref<engine::GameObject> tick;
  Ref<engine::GameObject> selected;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OwnedKind(CarParts kind, int index);

 private:
  void Refresh();
};

}  // namespace game
